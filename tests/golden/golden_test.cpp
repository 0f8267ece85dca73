// The golden recordings: plays kept with everything they showed. Each
// NAME.script is played from program start, or from a round whose records are
// arranged where playing there from the start would take too long, and its
// trace (the game's lines plus a "shown <ms> <hash>" line for every presented
// frame) must equal NAME.trace line for line. A change of rule made on
// purpose re-records them all: scripts/record-golden.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/program.h"
#include "game/frame.h"
#include "hash_tracing_platform.h"
#include "trace_difference.h"

namespace {

using game::Point;
using game::Posture;
using game::World;
using golden::Lines;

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

std::string read_file(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  expect_same_lines(front_end.name, lines_of(read_file(file_of(front_end, ".trace"))),
                    lines_of(output));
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

}  // namespace
