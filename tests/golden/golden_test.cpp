// The golden recordings: plays kept with everything they showed. Each
// NAME.script is played from program start, or from a round whose records are
// arranged where playing there from the start would take too long, and its
// trace (the game's lines plus a "shown <ms> <hash>" line for every presented
// frame) must equal NAME.trace line for line. A change of rule made on
// purpose re-records them all: scripts/record-golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../command_output.h"
#include "../test_files.h"
#include "fighter/side.h"
#include "frontend/program.h"
#include "game/frame.h"
#include "game/trace.h"
#include "hash_tracing_platform.h"
#include "model/assets.h"
#include "model/zones.h"
#include "trace_difference.h"

namespace {

using game::Point;
using game::Posture;
using game::World;
using golden::Lines;
using test_support::read_file;

// Records set after a one-player round's set-up, before its first frame.
using Arrange = std::function<void(World&)>;

struct Recording {
  const char* name;
  Arrange arrange = {};  // empty: from program start
  int frames = 0;        // arranged: the frames played
};

// The round at the last level on the arena in which the last guardian lies
// beaten and fighter A has walked out: the sorcerer comes on the next frame.
void sorcerer_next(World& w) {
  w.a.walking_off = true;
  w.a.column = 1;
  w.b.column = 37;
  w.b.posture = Posture::mort;
}

const Recording recordings[] = {
    {"front_end"},
    {"two_players_wasteland_forest"},
    {"two_players_throne_arena"},
    {"one_player_climbs_then_loses"},
    {"one_player_ladder_to_the_princess"},
    {"sorcerer_fire_watched", sorcerer_next, 500},
    {"sorcerer_fire_kills", sorcerer_next, 900},
    {"two_players_every_move_normal"},
    {"two_players_every_move_inverse"},
    {"two_players_knockouts_inverse"},
    {"two_players_beheadings_inverse"},
    {"one_player_turned_round"},
};

// Names the recording in test output.
void PrintTo(const Recording& recording, std::ostream* out) { *out << recording.name; }

std::string file_of(const Recording& recording, const char* extension) {
  return std::string(GOLDEN_FOLDER) + "/" + recording.name + extension;
}

Lines lines_of(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One round from its set-up as the frame loop plays it, the records arranged
// first, for `frames` frames or until the fight is left.
void play_arranged(platform::Platform& p, const Recording& recording) {
  World w;
  w.round.game_mode = game::GameMode::solo;
  w.round.stage = game::Stage::arene;
  w.ladder.level = 7;
  Point at = game::run_step(Point::round_setup, w, p);
  recording.arrange(w);
  for (int played = 0; played < recording.frames && at != Point::main_menu;) {
    if (at == Point::frame_end) ++played;
    at = game::run_step(at, w, p);
  }
}

Lines play(const Recording& recording) {
  const std::string script = read_file(file_of(recording, ".script"));
  if (script.empty()) throw std::runtime_error("no script " + file_of(recording, ".script"));
  HashTracingPlatform p(KORVALEN_ASSET_ROOT, platform::Script::parse(script));
  p.start_trace();
  p.run([&recording](platform::Platform& platform) {
    if (recording.arrange) play_arranged(platform, recording);
    else game::run_program(platform);
  });
  return p.trace_lines();
}

// Fails when the replay differs, showing where and how.
void expect_same_lines(const std::string& name, const Lines& recorded, const Lines& replayed) {
  if (recorded == replayed) return;
  ADD_FAILURE() << golden::report(name, recorded, replayed);
}

bool recording_anew() { return std::getenv("KORVALEN_RECORD_GOLDEN") != nullptr; }

class Golden : public testing::TestWithParam<Recording> {};

TEST_P(Golden, ReplaysAsRecorded) {
  const Recording& recording = GetParam();
  const Lines got = play(recording);
  const std::string trace_file = file_of(recording, ".trace");
  const Lines recorded = lines_of(read_file(trace_file));
  if (recording_anew()) {
    std::cout << golden::report(recording.name, recorded, got) << std::endl;
    std::ofstream out(trace_file, std::ios::binary);
    for (const std::string& line : got) out << line << '\n';
    ASSERT_TRUE(out.good()) << "cannot write " << trace_file;
    return;
  }
  ASSERT_FALSE(recorded.empty()) << "no recorded trace in " << trace_file;
  expect_same_lines(recording.name, recorded, got);
}

INSTANTIATE_TEST_SUITE_P(Recordings, Golden, testing::ValuesIn(recordings),
                         [](const testing::TestParamInfo<Recording>& info) {
                           return std::string(info.param.name);
                         });

// The runner's --hashes prints the same trace as the recordings keep.
TEST(GoldenRunner, HashesPrintTheRecordedTrace) {
  if (recording_anew()) GTEST_SKIP() << "the traces are being recorded";
  const Recording& front_end = recordings[0];
  const std::string command =
      std::string(HEADLESS_RUNNER) + " --hashes " + file_of(front_end, ".script");
  const test_support::CommandOutcome run = test_support::run_command(command);
  ASSERT_EQ(run.status, 0) << run.output;
  expect_same_lines(front_end.name, lines_of(read_file(file_of(front_end, ".trace"))),
                    lines_of(run.output));
}

// The postures a fighter can take that no recorded frame can show, and why.
enum class Who { a, b, both };
struct Unseen {
  std::vector<Posture> postures;
  Who fighter;
  const char* why;
};
const Unseen unseen_postures[] = {
    {{Posture::touche, Posture::toucheR}, Who::both, "a wound's decision: recoil or death at once"},
    {{Posture::tombe, Posture::tombeR}, Who::both, "a fall's decision: the fall or death at once"},
    {{Posture::clingH, Posture::clingD}, Who::both, "a parry's decision: the held guard at once"},
    {{Posture::finderoulade, Posture::finderouladeR}, Who::both, "a roll's end: stand or turn"},
    {{Posture::victoire, Posture::fini}, Who::b, "the final pose before the princess is A's"},
    {{Posture::mortSORCIER}, Who::b, "only A meets the sorcerer's fire"},
    {{Posture::sorcier}, Who::a, "the sorcerer is fighter B"},
};

bool unseen(Posture posture, Who fighter) {
  return std::any_of(std::begin(unseen_postures), std::end(unseen_postures), [&](const Unseen& u) {
    return std::find(u.postures.begin(), u.postures.end(), posture) != u.postures.end() &&
           (u.fighter == fighter || u.fighter == Who::both);
  });
}

// The posture after a fighter's mark ("A" or "B") in each recorded frame line.
std::set<std::string> recorded_postures(const std::string& fighter) {
  std::set<std::string> postures;
  for (const Recording& recording : recordings) {
    for (const std::string& line : lines_of(read_file(file_of(recording, ".trace")))) {
      std::istringstream in(line);
      const std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
      if (words.empty() || words[0] != "frame") continue;
      const auto mark = std::find(words.begin(), words.end(), fighter);
      if (mark != words.end() && mark + 1 != words.end()) postures.insert(*(mark + 1));
    }
  }
  return postures;
}

// Every posture a fighter can take shows in some recording, so that a change
// to any move shows in a trace; and the unseen ones stay unseen.
TEST(GoldenCoverage, EveryPostureEitherFighterCanTakeIsRecorded) {
  if (recording_anew()) GTEST_SKIP() << "the traces are being recorded";
  for (const auto& [fighter, who] : {std::pair{"A", Who::a}, std::pair{"B", Who::b}}) {
    const std::set<std::string> recorded = recorded_postures(fighter);
    std::string missing, unexpected;
    for (std::size_t i = 1; i < game::Posture_names.size(); ++i) {  // 0: never set
      const std::string name(game::Posture_names[i]);
      const bool shown = recorded.count(name) > 0;
      if (unseen(static_cast<Posture>(i), who)) {
        if (shown) unexpected += " " + name;
      } else if (!shown) {
        missing += " " + name;
      }
    }
    EXPECT_EQ(missing, "") << "fighter " << fighter << " takes postures no recording shows";
    EXPECT_EQ(unexpected, "") << "fighter " << fighter << " shows postures listed as unseen";
  }
}

// ---- What became of the blows that landed ------------------------------------

// What a landed blow does to the fighter it meets, as the trace shows it.
enum class Outcome { wound, head_parry, body_parry, knock_down, death, beheading };
constexpr std::array<std::string_view, 6> outcome_names = {
    "wound", "head-guard parry", "body-guard parry", "knock-down", "death", "beheading"};

// The fields of a fighter in a recorded frame that show what a blow did.
struct FighterShown {
  Posture posture = Posture::none;
  int column = 0, weapon_row = 0, weapon_col = 0, energy = 0;
};

// A recorded frame: the facing, fighters A and B, and whether the blades'
// clang was heard since the frame before.
struct FrameShown {
  bool mirrored = false;  // the facing "inverse"
  std::array<FighterShown, 2> fighters;
  bool clang = false;
};

Posture posture_named(std::string_view name) {
  const auto found = std::find(game::Posture_names.begin(), game::Posture_names.end(), name);
  return static_cast<Posture>(found - game::Posture_names.begin());  // none when unknown
}

// Fighter `fighter` (0: A, 1: B) as a frame line's words show it.
template <std::size_t fighter>
FighterShown fighter_in(const std::vector<std::string>& words) {
  using game::fighter_word;
  return {posture_named(words[fighter_word(fighter, "posture")]),
          std::stoi(words[fighter_word(fighter, "column")]),
          std::stoi(words[fighter_word(fighter, "weapon_row")]),
          std::stoi(words[fighter_word(fighter, "weapon_col")]),
          std::stoi(words[fighter_word(fighter, "energy")])};
}

// The fights of a trace, one a round, frame by frame.
std::vector<std::vector<FrameShown>> fights_in(const Lines& trace) {
  std::vector<std::vector<FrameShown>> fights;
  bool clang = false;
  for (const std::string& line : trace) {
    if (line == std::string("sound ") + assets::blades_clash) clang = true;
    if (line.starts_with("round ")) fights.emplace_back();
    if (!line.starts_with("frame ") || fights.empty()) continue;
    std::istringstream in(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
    fights.back().push_back({words[game::frame_word("facing")] == game::name(game::Facing::inverse),
                             {fighter_in<0>(words), fighter_in<1>(words)},
                             std::exchange(clang, false)});
  }
  return fights;
}

// The postures a landed blow leaves the fighter in, named for fighter A in the
// facing "normal"; the decisions before them ("touche", "tombe") last less
// than a frame, and a wound in the recoil starts it again, an energy block less.
constexpr std::pair<Outcome, Posture> outcome_postures[] = {
    {Outcome::wound, Posture::touche1},
    {Outcome::knock_down, Posture::tombe1},
    {Outcome::death, Posture::mort},
    {Outcome::beheading, Posture::mortdecap},
};

// A parry leaves the guard as it was: the body guard's is heard as the clang
// (the only other clang, two blades crossing, needs both fighters in a chop);
// the head guard's is silent, and shows only as the opponent's weapon point on
// the head row at or past the held guard's front edge, on the frame of the
// strike, with the guard still held on the next frame (fighter A feels B's
// blow then).
bool head_parried(const std::vector<FrameShown>& fight, std::size_t i, fighter::Side side) {
  if (i + 1 >= fight.size()) return false;
  const std::size_t defender = side.is_a() ? 0 : 1;
  const FighterShown& guard = fight[i].fighters[defender];
  const FighterShown& attacker = fight[i].fighters[1 - defender];
  const Posture held = side.posture(Posture::protegeH);
  if (guard.posture != held || fight[i + 1].fighters[defender].posture != held) return false;
  const bool in_order =
      (fight[i].fighters[1].column > fight[i].fighters[0].column) != side.mirrored;
  const int edge = guard.column + side.front_offset();
  const bool reached =
      side.faces_right() ? attacker.weapon_col <= edge : attacker.weapon_col >= edge;
  return in_order && attacker.weapon_row == game::rows::head && reached;
}

// What became of a blow on the fighter on that side in frame i, if one landed.
std::optional<Outcome> outcome_at(const std::vector<FrameShown>& fight, std::size_t i,
                                  fighter::Side side) {
  const std::size_t who = side.is_a() ? 0 : 1;
  const FighterShown& now = fight[i].fighters[who];
  for (const auto& [outcome, plain] : outcome_postures) {
    if (now.posture != side.posture(plain)) continue;
    const bool entered = i == 0 || fight[i - 1].fighters[who].posture != now.posture ||
                         fight[i - 1].fighters[who].energy > now.energy;
    if (entered) return outcome;
  }
  if (fight[i].clang && now.posture == side.posture(Posture::protegeD)) return Outcome::body_parry;
  if (head_parried(fight, i, side)) return Outcome::head_parry;
  return std::nullopt;
}

// Every outcome of a blow befalls each fighter in each facing in some
// recording, so that a change to any of them shows in a trace. The outcomes
// are read from what the trace already shows: the postures that follow a
// blow, the clang of the body guard, the weapon point at the head guard.
TEST(GoldenCoverage, EveryBlowOutcomeBefallsEachFighterInBothFacings) {
  if (recording_anew()) GTEST_SKIP() << "the traces are being recorded";
  std::map<std::pair<fighter::Who, bool>, std::set<Outcome>> reached;
  for (const Recording& recording : recordings)
    for (const auto& fight : fights_in(lines_of(read_file(file_of(recording, ".trace")))))
      for (std::size_t i = 0; i < fight.size(); ++i)
        for (fighter::Who who : {fighter::Who::a, fighter::Who::b}) {
          const fighter::Side side{who, fight[i].mirrored};
          if (const auto outcome = outcome_at(fight, i, side))
            reached[{who, side.mirrored}].insert(*outcome);
        }
  for (fighter::Who who : {fighter::Who::a, fighter::Who::b})
    for (bool mirrored : {false, true}) {
      std::string seen, missing;
      for (std::size_t o = 0; o < outcome_names.size(); ++o) {
        std::string& list =
            reached[{who, mirrored}].count(static_cast<Outcome>(o)) ? seen : missing;
        list += (list.empty() ? "" : ", ") + std::string(outcome_names[o]);
      }
      const std::string defender = std::string(who == fighter::Who::a ? "A" : "B") +
                                   " struck, facing " + (mirrored ? "inverse" : "normal");
      std::cout << defender << ", reached: " << seen << "\n";
      EXPECT_EQ(missing, "") << defender << ": no recording shows these outcomes";
    }
}

}  // namespace
