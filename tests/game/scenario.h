// Plays the whole program on the headless platform from a script of key
// presses, and keeps what a scenario checks: the trace, the records at the end
// of every fight frame, the presented frames, the sounds and the error boxes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../scratch_folder.h"
#include "model/records.h"
#include "platform/headless/headless_platform.h"

namespace scenario {

using platform::Key;
using platform::Script;

// Where the generated PC/ tree lies.
std::string asset_root();

// A copy of the generated PC/ tree in a scratch folder of the test's own, for
// a test to take a file out of or to change one in.
class AssetCopy {
 public:
  AssetCopy();
  std::string root() const { return folder_.path().string(); }
  // A file of the copy, by its path beneath the root ("PC/...").
  std::filesystem::path file(const std::string& relative) const {
    return folder_.path() / relative;
  }

 private:
  test_support::ScratchFolder folder_{"assets"};
};

struct Played {
  int status = 0;
  std::unique_ptr<platform::HeadlessPlatform> platform;
  std::vector<game::World> frames;  // the records at the end of every fight frame

  const std::vector<std::string>& trace() const { return platform->trace_lines(); }
  // The lines of the trace that begin with `prefix`.
  std::vector<std::string> lines(std::string_view prefix) const;
  // The lines that are not frame lines: the flow of screens, rounds, sounds.
  std::vector<std::string> flow() const;
  // The records of the first frame with this clock in the given round (0 = first).
  const game::World& at_clock(game::Clock clock, int round = 0) const;
};

Played play(const Script& script, const std::string& root = asset_root());

// From program start: a key ends the splash at 100 ms, another the title at
// 300 ms; the main menu waits from then on. The cursor is left at 500 ms.
Script to_main_menu();

// Then "2 players" and a stage: the fight starts at about 900 ms.
Script to_two_player_fight(Key stage = Key::digit1);

// From `at` on, the winner holds its body chop while the loser walks into
// it: after the walk-in, A walking right, B walking left.
Script knock_out(Script script, int at, bool a_wins);

// A two-player round begun so begins at about 690 ms: the frame with clock c
// at about this many milliseconds.
constexpr std::uint64_t ms_of_clock(game::Clock clock) { return 670 + 10 * clock; }

}  // namespace scenario
