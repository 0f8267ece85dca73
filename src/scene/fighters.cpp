#include "scene/fighters.h"
#include "model/assets.h"

#include <array>
#include <string_view>

namespace game {
namespace {

using fighter::Who;
using F = SpriteFrame;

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
    {F::debout, "debout.gif", 40},         {F::assis1, "assis1.gif", 40},
    {F::assis2, "assis2.gif", 40},         {F::attente1, "attente1.gif", 40},
    {F::attente2, "attente2.gif", 48},     {F::attente3, "attente3.gif", 48},
    {F::cou1, "protegeH.gif", 48},         {F::cou2, "cou2.gif", 48},
    {F::cou3, "cou3.gif", 73},             {F::devant1, "devant1.gif", 40},
    {F::devant2, "devant2.gif", 40},       {F::devant3, "devant3.gif", 64},
    {F::genou1, "genou1.gif", 40},         {F::genou2, "assis2.gif", 40},
    {F::genou3, "genou3.gif", 64},         {F::marche1, "marche1.gif", 40},
    {F::marche2, "marche2.gif", 40},       {F::marche3, "marche3.gif", 40},
    {F::saut1, "saut1.gif", 48},           {F::saut2, "saut2.gif", 48},
    {F::vainqueur1, "vainqueur1.gif", 40}, {F::vainqueur2, "vainqueur2.gif", 40},
    {F::vainqueur3, "vainqueur3.gif", 40}, {F::retourne1, "retourne1.gif", 40},
    {F::retourne2, "retourne2.gif", 40},   {F::retourne3, "retourne3.gif", 40},
    {F::front1, "front1.gif", 48},         {F::front2, "front2.gif", 48},
    {F::front3, "front3.gif", 64},         {F::toile1, "toile1.gif", 48},
    {F::toile2, "toile2.gif", 48},         {F::toile3, "toile3.gif", 48},
    {F::toile4, "toile4.gif", 64},         {F::tombe1, "tombe1.gif", 48},
    {F::tombe2, "tombe2.gif", 64},         {F::tombe3, "tombe3.gif", 64},
    {F::protegeD, "protegeD.gif", 48},     {F::protegeH, "protegeH.gif", 48},
    {F::tete1, "tete1.gif", 48},           {F::tete2, "tete2.gif", 40},
    {F::touche1, "touche2.gif", 40},       {F::touche2, "touche1.gif", 40},
    {F::touche3, "touche2.gif", 40},       {F::pied1, "pied1.gif", 48},
    {F::pied2, "pied2.gif", 48},           {F::decap1, "decap1.gif", 40},
    {F::decap2, "decap2.gif", 40},         {F::decap3, "decap3.gif", 48},
    {F::decap4, "decap4.gif", 64},         {F::mort1, "assis1.gif", 40},
    {F::mort2, "mort2.gif", 48},           {F::mort3, "mort3.gif", 48},
    {F::mort4, "mort4.gif", 64},           {F::roulade1, "roulade1.gif", 40},
    {F::roulade2, "roulade2.gif", 40},     {F::roulade3, "roulade3.gif", 0, Mirroring::never},
    {F::roulade4, "roulade2.gif", 40, Mirroring::reversed},
    {F::roulade5, "roulade5.gif", 0, Mirroring::never},
    {F::roulade6, "roulade1.gif", 40, Mirroring::reversed},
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

// The figures' pictures are painted on pure red, which is left out.
int transparent_index(platform::Platform& p) { return p.nearest_palette_index(255, 0, 0); }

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

// Every fighter's picture stands on the floor: its top row at the head row
// less three, in text rows of 8 pixels.
void place(Fighter& f) {
  f.draw_col = f.column - 1;
  f.draw_row = f.head_row - 3;
  f.draw_x = 8 * f.draw_col;
  f.draw_y = 8 * f.draw_row;
}

void draw(const Fighter& f, Who who, platform::Platform& p) {
  const Placement at = placement(who, f.draw_variant, f.draw_x, f.draw_y);
  if (at.mirrored)
    p.draw_image(f.sprite_image, at.x1, at.y1, at.x2, at.y2);
  else
    p.draw_image(f.sprite_image, at.x1, at.y1);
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
  return {true, x + box.back, y, x + box.front, y + 79};
}

void pose_fighters(World& world, platform::Platform& p) {
  for (const auto& [who, f] : {std::pair{Who::a, &world.a}, std::pair{Who::b, &world.b}}) {
    pick_picture(*f, who, p);
    place(*f);
  }
}

void draw_fighters(const World& world, platform::Platform& p) {
  for (const auto& [who, f] : {std::pair{Who::a, &world.a}, std::pair{Who::b, &world.b}}) {
    p.set_transparent_colour(transparent_index(p), f->sprite_image);
    draw(*f, who, p);
  }
  if (a_drawn_over_b(world.a.posture)) draw(world.a, Who::a, p);
}

}  // namespace game
