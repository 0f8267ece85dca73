// A corpse takes no blow. The fighters turn round after a roll under a jump,
// and the loser then walks into the winner's held chops until its energy is
// gone. The winner's knock-out poses leave its weapon row where the last
// chop lifted it, and its walk-off turns the facing back to "normal": the
// body must still lose nothing, pay nothing and not die again, and the walk-
// off must start at once. Played from real keys through the whole program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"

namespace {

using namespace scenario;
using game::Facing;
using game::Fighter;
using game::Posture;
using game::SpriteFrame;
using game::World;

struct Knockout {
  const char* what;
  bool a_wins;
  bool leg_chops;  // held from the crouch; otherwise body chops from the forward walk
};

constexpr Knockout knockouts[] = {
    {"A by body chops", true, false},
    {"A by leg chops", true, true},
    {"B by body chops", false, false},
    {"B by leg chops", false, true},
};

// After the walk-in A stands at column 13 and B at 24. The loser-to-be jumps
// as the winner-to-be rolls under it; once both have turned round the
// winner holds its chop toward the loser, who walks into it.
Script knock_out_after_turning(const Knockout& k) {
  Script script = Script(to_two_player_fight()).at(3500);
  if (k.a_wins) {
    script.down(Key::k).down(Key::l).down(Key::up).at(3550).up(Key::k).up(Key::l).up(Key::up);
    script.at(4800).down(k.leg_chops ? Key::k : Key::j).down(Key::space).down(Key::right);
  } else {
    script.down(Key::down).down(Key::left).down(Key::i).at(3550).up(Key::down).up(Key::left)
        .up(Key::i);
    script.at(4800).down(k.leg_chops ? Key::down : Key::right).down(Key::rshift).down(Key::j);
  }
  return script.at(60000).end();
}

TEST(Corpse, TakesNoBlowOnceTheWalkOffTurnsTheFacingBack) {
  for (const Knockout& k : knockouts) {
    SCOPED_TRACE(k.what);
    const Played played = play(knock_out_after_turning(k));
    ASSERT_TRUE(played.platform->error_boxes().empty());

    // The first round only: every round starts with clock 2.
    std::vector<const World*> round;
    for (const World& w : played.frames) {
      if (w.round.frame_clock == 2 && !round.empty()) break;
      round.push_back(&w);
    }
    auto winner = [&](const World& w) -> const Fighter& { return k.a_wins ? w.a : w.b; };
    auto loser = [&](const World& w) -> const Fighter& { return k.a_wins ? w.b : w.a; };

    std::size_t death = 0;
    while (death < round.size() && !game::is_dead(loser(*round[death]).posture)) ++death;
    ASSERT_LT(death, round.size());
    EXPECT_EQ(round[death]->round.facing, Facing::inverse);
    EXPECT_EQ(loser(*round[death]).energy, 0);

    // The clock of the first frame that breaks each rule (0: none does).
    game::Clock below_zero = 0, dying_again = 0, walk_off_held = 0;
    auto first = [](game::Clock& clock, bool broken, const World& w) {
      if (broken && clock == 0) clock = w.round.frame_clock;
    };
    bool lay_still = false, walked_off = false;
    const World* decided = nullptr;
    for (std::size_t i = death; i < round.size(); ++i) {
      const World& w = *round[i];
      // The pause after the round replays fighter A's dying on purpose.
      if (w.round.round_pause) break;
      first(below_zero, w.a.energy < 0 || w.b.energy < 0, w);
      // Once it lies still the body is never seen dying again.
      const SpriteFrame shown = loser(w).frame_name;
      if (shown == SpriteFrame::mort4 || shown == SpriteFrame::mort4R) lay_still = true;
      const bool dying = shown == SpriteFrame::mort1 || shown == SpriteFrame::mort1R;
      first(dying_again, lay_still && dying, w);
      if (!decided && winner(w).time_bonus) decided = &w;
      // The walk-off, once begun, is held back by no pose.
      if (winner(w).walking_off && w.round.facing == Facing::normal) walked_off = true;
      first(walk_off_held, walked_off && winner(w).posture == Posture::vainqueurKO, w);
    }
    EXPECT_EQ(below_zero, 0);
    EXPECT_EQ(dying_again, 0);
    EXPECT_EQ(walk_off_held, 0);
    ASSERT_TRUE(decided);
    EXPECT_TRUE(walked_off);
    EXPECT_TRUE(lay_still);

    // After the death the winner is paid the time bonus alone: 10 points for
    // every unit left at the decision but the last.
    const int at_death = winner(*round[death]).score;
    EXPECT_EQ(winner(*round.back()).score, at_death + 10 * (decided->round.timer - 1));

    // No sound from the body's fall to the next round.
    bool dead = false;
    for (const std::string& line : played.trace()) {
      if (line.starts_with("round ") && dead) break;
      const bool frame = line.starts_with("frame ");
      if (frame && line.find(k.a_wins ? " B mort" : " A mort") != std::string::npos) dead = true;
      if (dead && !frame) {
        EXPECT_FALSE(line.starts_with("sound ")) << line;
      }
    }
  }
}

}  // namespace
