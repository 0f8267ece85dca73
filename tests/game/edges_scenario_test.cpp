// Once a round is decided the figures leave the arena at its edges: the body
// is dragged off to the right and the winner walks off, and both wait there,
// out of the fight, until the next round. At those places they stand behind
// the trees, which are drawn over them on every frame: nothing of them may
// show beside a tree. Played from real keys on every stage.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/arena.h"
#include "model/assets.h"
#include "model/goblin.h"
#include "model/see_through.h"
#include "scenario.h"
#include "scene/effects.h"
#include "scene/fighters.h"
#include "scene/stage.h"

namespace {

using namespace scenario;
using fighter::Who;
using game::World;

// A winner that has walked off to the left waits at column 1 (its picture
// drawn from x 0); the body, and a winner that walks off to the right, wait
// at column 37 or beyond (from x 288).
constexpr int left_park_x = 0, right_park_x = 288;
// Where a figure left there would be seen: the band's outer 40 pixels.
constexpr int edge_width = 40;

bool parked(const game::Fighter& f) { return f.draw_x <= left_park_x || f.draw_x >= right_park_x; }

// A round is decided once the goblin has dragged the body off the screen,
// where it is then held far off; or when time runs out.
bool decided(const World& w) {
  return (w.effects.goblin_phase && w.effects.goblin_x >= game::goblin_far_off_x) ||
         w.round.time_out;
}

// Draws the pictures of one frame again, alone, on a page of their own: the
// stage, then (or not) one fighter's picture as the fight placed it, then
// the trees as the fight drew them over it.
class EdgePage {
 public:
  explicit EdgePage(const World& round_start) : p_(asset_root()), world_(round_start) {
    game::set_up_stage(world_, p_);
    scene_ = p_.load_image(assets::stage_scene(name(world_.round.stage)),
                           platform::LoadMode::own_palette);
  }

  // The pixels of the fighter's picture that stay in view at the band's
  // edges once the trees are drawn.
  int shown_at_edges(const World& w, Who who, const game::SpriteEntry& picture) {
    const platform::Frame with = page(w, who, &picture), without = page(w, who, nullptr);
    int shown = 0;
    for (int y = game::band_top; y <= game::band_bottom; ++y)
      for (int x = 0; x < 320; ++x) {
        const std::size_t at = std::size_t(y) * 320 + x;
        shown += (x < edge_width || x >= 320 - edge_width) && with.pixels[at] != without.pixels[at];
      }
    return shown;
  }

 private:
  platform::Frame page(const World& w, Who who, const game::SpriteEntry* picture) {
    p_.draw_image(scene_);
    if (picture) {
      // The fighter as the fight placed it, with this page's own picture.
      game::Fighter f = who == Who::a ? w.a : w.b;
      f.sprite_image = p_.load_image(picture->file);
      f.draw_variant = picture->variant;
      p_.set_transparent_colour(game::see_through_index(p_), f.sprite_image);
      game::draw_fighter(f, who, p_);
    }
    World drawn = w;
    drawn.media = world_.media;
    game::draw_foreground_trees(drawn, p_);
    return p_.snapshot();
  }

  platform::HeadlessPlatform p_;
  World world_;
  platform::ImageHandle scene_;
};

struct Ending {
  const char* what;
  Script keys;
  int round;            // 0: the first stage of the pair chosen, 1: the second
  const char* verdict;  // as verdict() tells it once the round is decided
};

// Who lies dead, and how; or that time ran out.
std::string verdict(const World& w) {
  if (w.round.time_out) return "time-out";
  const bool a_dead = game::is_dead(w.a.posture);
  return (a_dead ? "A " : "B ") + std::string(name(a_dead ? w.a.posture : w.b.posture));
}

// After the walk-in A stands at column 13 and B at 24; B walks left until
// the push-apart holds it at 17, then one player spins to behead the other.
Script beheading(Script script, int at, bool b_spins) {
  script.at(at).down(Key::left).at(at + 1200).up(Key::left).at(at + 1500);
  const Key back = b_spins ? Key::right : Key::j;
  const Key attack = b_spins ? Key::rshift : Key::space;
  return script.down(back).down(attack).at(at + 1600).up(back).up(attack);
}

// A jumps as B rolls under it: the fighters turn round, and B, now on the
// left, holds its body chop toward A walking into it from the right.
Script knock_out_turned_round(Script script, int at) {
  script.at(at).down(Key::down).down(Key::left).down(Key::i);
  script.at(at + 50).up(Key::down).up(Key::left).up(Key::i);
  return script.at(at + 1300).down(Key::right).down(Key::rshift).down(Key::j);
}

TEST(Edges, NothingOfAParkedFigureShowsBesideTheTrees) {
  const Script wasteland = to_two_player_fight(Key::digit1),
               throne = to_two_player_fight(Key::digit2);
  const Ending endings[] = {
      {"plaine: A beheads B", beheading(wasteland, 3500, false).at(40000).end(), 0, "B mortdecap"},
      {"foret: B beheads A",
       beheading(beheading(wasteland, 3500, false), 36000, true).at(80000).end(), 1, "A mortdecap"},
      {"trone: A knocks B out", knock_out(throne, 3500, true).at(40000).end(), 0, "B mort"},
      {"trone: B knocks A out", knock_out(throne, 3500, false).at(40000).end(), 0, "A mort"},
      {"trone: B knocks A out, turned round", knock_out_turned_round(throne, 3500).at(40000).end(),
       0, "A mortR"},
      {"arene: time-out", beheading(throne, 3500, true).at(110000).end(), 1, "time-out"},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.what);
    const Played played = play(ending.keys);
    ASSERT_TRUE(played.platform->error_boxes().empty());

    // Each picture seen beside a tree, where, and on how many frames.
    std::map<std::string, int> seen;
    std::string decided_as;
    int round = -1, checked = 0;
    std::optional<EdgePage> page;
    std::optional<game::SpriteEntry> shown[2];
    for (const World& w : played.frames) {
      if (w.round.frame_clock == 2) {
        if (++round > ending.round) break;
        page.emplace(w);
      }
      if (round != ending.round) continue;
      if (decided(w) && decided_as.empty()) decided_as = verdict(w);
      for (const auto& [who, f] : {std::pair{Who::a, &w.a}, std::pair{Who::b, &w.b}}) {
        auto& last = shown[who == Who::a ? 0 : 1];
        if (const auto entry = game::sprite_entry(who, f->frame_name)) last = entry;
        if (!decided(w) || !parked(*f) || !last) continue;
        ++checked;
        if (const int pixels = page->shown_at_edges(w, who, *last))
          ++seen[std::string(who == Who::a ? "A " : "B ") + last->file + " at x " +
                 std::to_string(f->draw_x) + ": " + std::to_string(pixels) + " pixels"];
      }
    }
    EXPECT_EQ(decided_as, ending.verdict);
    EXPECT_GT(checked, 0);
    for (const auto& [what, frames] : seen) ADD_FAILURE() << what << " on " << frames << " frames";
  }
}

}  // namespace
