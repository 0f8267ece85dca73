// How long a frame of a running fight takes, logic, drawing and presentation
// to the headless platform, set beside the time of one plain copy of the
// 320x200 page measured in the same run: "page_copies" is the frame's cost
// in such copies, a figure that does not depend on the machine's speed. A
// frame must take well under the 10 ms it has at 100 frames a second; the
// aim is a frame of no more than 20 page copies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "game/frame.h"
#include "model/arena.h"
#include "platform/headless/headless_platform.h"

namespace {

using Page = std::array<std::uint8_t, platform::screen_width * platform::screen_height>;
using Clock = std::chrono::steady_clock;

void copy_page(const Page& from, Page& to) {
  std::memcpy(to.data(), from.data(), sizeof(Page));
  benchmark::DoNotOptimize(to.data());
  benchmark::ClobberMemory();
}

// Nanoseconds a pass of the loop took, a loop of `State` run by `step`.
template <typename Step>
double ns_per_iteration(benchmark::State& state, Step step) {
  const auto start = Clock::now();
  for (auto _ : state) step();
  const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
  return spent.count() /
         static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The time of one page copy as the page_copy benchmark last measured it.
double measured_copy_ns = 0;

void page_copy(benchmark::State& state) {
  static Page from{}, to{};
  measured_copy_ns = ns_per_iteration(state, [&] { copy_page(from, to); });
  state.counters["page_copies"] = 1;
}

// The yardstick: as measured just before, or measured now when the run left
// page_copy out.
double page_copy_ns() {
  if (measured_copy_ns == 0) {
    static Page from{}, to{};
    constexpr int copies = 20000;
    const auto start = Clock::now();
    for (int i = 0; i < copies; ++i) copy_page(from, to);
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    measured_copy_ns = spent.count() / copies;
  }
  return measured_copy_ns;
}

void fight_frames(benchmark::State& state, game::GameMode mode, game::Stage stage) {
  // Virtual time: the frames' pacing costs no real waiting, and the script
  // ends at the latest time a script may name, days of fighting beyond any
  // run.
  platform::HeadlessPlatform p(KORVALEN_ASSET_ROOT,
                               platform::Script().at(platform::Script::latest_ms).end());
  p.keep({.frame_log = false, .sound_log = false, .error_boxes = false});  // as a long run does
  game::World world;
  world.round.game_mode = mode;
  world.round.stage = stage;
  world.round.timer = game::round_time;
  game::Point at = game::run_step(game::Point::round_setup, world, p);
  const double frame_ns = ns_per_iteration(state, [&] {
    do {
      at = game::run_step(at, world, p);
    } while (at != game::Point::frame_top);
  });
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
  state.counters["page_copies"] = frame_ns / page_copy_ns();
}

void two_player_fight(benchmark::State& state) {
  fight_frames(state, game::GameMode::vs, game::Stage::plaine);
}
void one_player_fight(benchmark::State& state) {
  fight_frames(state, game::GameMode::solo, game::Stage::trone);
}

BENCHMARK(page_copy);
BENCHMARK(two_player_fight);
BENCHMARK(one_player_fight);

}  // namespace

BENCHMARK_MAIN();
