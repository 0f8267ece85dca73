/*
 * Runs the whole program headlessly from a key script and lets tests query what happened: play
 * records each fight frame's records, and Played filters the trace or picks a frame by clock and
 * round.
 */
#include "scenario.h"

#include <gtest/gtest.h>

#include "frontend/program.h"

namespace scenario {

std::string asset_root() { return KORVALEN_ASSET_ROOT; }

AssetCopy::AssetCopy() {
  std::filesystem::copy(std::filesystem::path(asset_root()) / "PC", folder_.path() / "PC",
                        std::filesystem::copy_options::recursive);
}

std::vector<std::string> Played::lines(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& line : trace())
    if (line.starts_with(prefix)) found.push_back(line);
  return found;
}

std::vector<std::string> Played::flow() const {
  std::vector<std::string> found;
  for (const std::string& line : trace())
    if (!line.starts_with("frame ")) found.push_back(line);
  return found;
}

// Rounds are counted by the frames with clock 2, so frames before the first one belong to no round
// (seen stays -1).
const game::World& Played::at_clock(game::Clock clock, int round) const {
  int seen = -1;
  for (const game::World& world : frames) {
    if (world.round.frame_clock == 2) ++seen;  // every round starts with clock 2
    if (seen == round && world.round.frame_clock == clock) return world;
  }
  throw std::out_of_range("no frame with clock " + std::to_string(clock) + " in round " +
                          std::to_string(round));
}

Played play(const Script& script, const std::string& root) {
  Played played;
  played.platform = std::make_unique<platform::HeadlessPlatform>(root, script);
  // Logging is set up before run so the run is recorded from its first frame.
  played.platform->keep({.frame_log = true});
  played.platform->start_trace();
  played.status = played.platform->run([&played](platform::Platform& p) {
    game::run_program(p, [&played](const game::World& world) { played.frames.push_back(world); });
  });
  return played;
}

Script to_main_menu() {
  Script script;
  // Each at() moves the script time forward, and taps land at that time.
  script.at(100).tap(Key::enter).at(300).tap(Key::enter).at(500);
  return script;
}

Script to_two_player_fight(Key stage) {
  Script script = to_main_menu();
  script.tap(Key::digit2).at(700).tap(stage).at(900);
  return script;
}

Script knock_out(Script script, int at, bool a_wins) {
  // The keys are pressed at `at` and held, and nothing here releases them.
  return script.at(at).down(Key::left).down(Key::l).down(a_wins ? Key::space : Key::rshift);
}

}  // namespace scenario
