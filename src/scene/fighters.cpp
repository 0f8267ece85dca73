#include "scene/fighters.h"
#include "model/arena.h"
#include "model/assets.h"
#include "model/see_through.h"
#include "model/zones.h"

#include <array>
#include <string_view>

namespace game {
namespace {

using fighter::Who;
using F = SpriteFrame;
namespace pic = assets::fighter_picture;

// How a frame breaks the usual mirroring: the roll's frames show the fighter
// upside down and turning, so some are never mirrored and some the other way.
enum class Mirroring { usual, never, reversed };

// The frames of a fighter facing right, each with its picture and the width
// of the box it is fitted to when mirrored (0: never mirrored). A frame's
// "R" twin takes the same picture.
struct PlainFrame {
  SpriteFrame frame;
  std::string_view picture;
  int box;
  Mirroring mirroring = Mirroring::usual;
};

constexpr PlainFrame plain_frames[] = {
    {F::debout, pic::debout, 40},         {F::assis1, pic::assis1, 40},
    {F::assis2, pic::assis2, 40},         {F::attente1, pic::attente1, 40},
    {F::attente2, pic::attente2, 48},     {F::attente3, pic::attente3, 48},
    {F::cou1, pic::protegeH, 48},         {F::cou2, pic::cou2, 48},
    {F::cou3, pic::cou3, 73},             {F::devant1, pic::devant1, 40},
    {F::devant2, pic::devant2, 40},       {F::devant3, pic::devant3, 64},
    {F::genou1, pic::genou1, 40},         {F::genou2, pic::assis2, 40},
    {F::genou3, pic::genou3, 64},         {F::marche1, pic::marche1, 40},
    {F::marche2, pic::marche2, 40},       {F::marche3, pic::marche3, 40},
    {F::saut1, pic::saut1, 48},           {F::saut2, pic::saut2, 48},
    {F::vainqueur1, pic::vainqueur1, 40}, {F::vainqueur2, pic::vainqueur2, 40},
    {F::vainqueur3, pic::vainqueur3, 40}, {F::retourne1, pic::retourne1, 40},
    {F::retourne2, pic::retourne2, 40},   {F::retourne3, pic::retourne3, 40},
    {F::front1, pic::front1, 48},         {F::front2, pic::front2, 48},
    {F::front3, pic::front3, 64},         {F::toile1, pic::toile1, 48},
    {F::toile2, pic::toile2, 48},         {F::toile3, pic::toile3, 48},
    {F::toile4, pic::toile4, 64},         {F::tombe1, pic::tombe1, 48},
    {F::tombe2, pic::tombe2, 64},         {F::tombe3, pic::tombe3, 64},
    {F::protegeD, pic::protegeD, 48},     {F::protegeH, pic::protegeH, 48},
    {F::tete1, pic::tete1, 48},           {F::tete2, pic::tete2, 40},
    {F::touche1, pic::touche2, 40},       {F::touche2, pic::touche1, 40},
    {F::touche3, pic::touche2, 40},       {F::pied1, pic::pied1, 48},
    {F::pied2, pic::pied2, 48},           {F::decap1, pic::decap1, 40},
    {F::decap2, pic::decap2, 40},         {F::decap3, pic::decap3, 48},
    {F::decap4, pic::decap4, 64},         {F::mort1, pic::assis1, 40},
    {F::mort2, pic::mort2, 48},           {F::mort3, pic::mort3, 48},
    {F::mort4, pic::mort4, 64},           {F::roulade1, pic::roulade1, 40},
    {F::roulade2, pic::roulade2, 40},     {F::roulade3, pic::roulade3, 0, Mirroring::never},
    {F::roulade4, pic::roulade2, 40, Mirroring::reversed},
    {F::roulade5, pic::roulade5, 0, Mirroring::never},
    {F::roulade6, pic::roulade1, 40, Mirroring::reversed},
};

// Fighter B also stands for the sorcerer and the princess, whose pictures
// are drawn as they are.
struct WholeFrame {
  SpriteFrame frame;
  std::string_view file;
};
constexpr WholeFrame b_only_frames[] = {
    {F::sorcier1, assets::sorcerer_1},
    {F::sorcier2, assets::sorcerer_2},
    {F::ysmera, assets::princess},
};

// The variants that fit a picture mirrored into its box, by box width, for
// fighter A and for fighter B; and each fighter's unmirrored variant.
struct BoxVariants {
  int box;
  DrawVariant a, b;
};
constexpr BoxVariants box_variants[] = {
    {40, DrawVariant::inverse, DrawVariant::normal},
    {48, DrawVariant::large1R, DrawVariant::large1},
    {64, DrawVariant::large3R, DrawVariant::large3},
    {73, DrawVariant::large4R, DrawVariant::large4},
};
constexpr DrawVariant unmirrored(Who who) {
  return who == Who::a ? DrawVariant::normal : DrawVariant::inverse;
}

// The mirrored boxes: the picture's left column (the fighter's back) at x +
// `back`, its right column at x + `front`.
struct Box {
  int back, front;
};
Box box_of(DrawVariant variant) {
  switch (variant) {
    case DrawVariant::large1:
    case DrawVariant::large1R: return {39, -8};
    case DrawVariant::large3:
    case DrawVariant::large3R: return {40, -23};
    case DrawVariant::large4:
    case DrawVariant::large4R: return {41, -31};
    default: return {39, 0};
  }
}

DrawVariant variant_of(Who who, const PlainFrame& plain, bool twin) {
  // A faces right in its pictures, B is drawn mirrored to face left; each
  // turns the other way in its "R" frames.
  bool mirrored = (who == Who::a) == twin;
  if (plain.mirroring == Mirroring::never) mirrored = false;
  if (plain.mirroring == Mirroring::reversed) mirrored = !mirrored;
  if (!mirrored) return unmirrored(who);
  for (const BoxVariants& row : box_variants)
    if (row.box == plain.box) return who == Who::a ? row.a : row.b;
  return unmirrored(who);
}

std::string_view folder_of(Who who) {
  return who == Who::a ? assets::fighter_a_folder : assets::fighter_b_folder;
}

// A kneeling or fallen fighter A lies in front of B.
bool a_drawn_over_b(Posture posture) {
  return posture == Posture::genou || posture == Posture::genouR || is_dead(posture);
}

void pick_picture(Fighter& f, Who who, platform::Platform& p) {
  if (const std::optional<SpriteEntry> entry = sprite_entry(who, f.frame_name)) {
    f.sprite_image = p.load_image(entry->file);
    f.draw_variant = entry->variant;
  }
}

// Every fighter's picture stands on the floor: its left edge on its column's,
// its top on the top of the row two above its head row, the top of the
// fighters' band.
static_assert(platform::cell_top(rows::head - 2) == band_top);
void place(Fighter& f) {
  f.draw_x = platform::cell_left(f.column);
  f.draw_y = platform::cell_top(f.head_row - 2);
}

}  // namespace

std::optional<SpriteEntry> sprite_entry(Who who, SpriteFrame frame) {
  if (who == Who::b)
    for (const WholeFrame& whole : b_only_frames)
      if (whole.frame == frame) return SpriteEntry{std::string(whole.file), DrawVariant::inverse};
  for (const PlainFrame& plain : plain_frames) {
    const bool twin = frame == fighter::mirrored(plain.frame);
    if (frame == plain.frame || twin)
      return SpriteEntry{std::string(folder_of(who)) + std::string(plain.picture),
                         variant_of(who, plain, twin)};
  }
  return std::nullopt;
}

Placement placement(Who who, DrawVariant variant, int x, int y) {
  if (variant == unmirrored(who)) return {false, x, y, x, y};
  const Box box = box_of(variant);
  return {true, x + box.back, y, x + box.front, y + band_height - 1};
}

void draw_fighter(const Fighter& f, Who who, platform::Platform& p) {
  const Placement at = placement(who, f.draw_variant, f.draw_x, f.draw_y);
  if (at.mirrored)
    p.draw_image(f.sprite_image, at.x1, at.y1, at.x2, at.y2);
  else
    p.draw_image(f.sprite_image, at.x1, at.y1);
}

void pose_fighters(World& world, platform::Platform& p) {
  for (const auto& [who, f] : {std::pair{Who::a, &world.a}, std::pair{Who::b, &world.b}}) {
    pick_picture(*f, who, p);
    place(*f);
  }
}

void draw_fighters(const World& world, platform::Platform& p) {
  for (const auto& [who, f] : {std::pair{Who::a, &world.a}, std::pair{Who::b, &world.b}}) {
    p.set_transparent_colour(see_through_index(p), f->sprite_image);
    draw_fighter(*f, who, p);
  }
  if (a_drawn_over_b(world.a.posture)) draw_fighter(world.a, Who::a, p);
}

}  // namespace game
