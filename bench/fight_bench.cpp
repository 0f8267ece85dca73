// How many frames of a running fight the game makes in a second, logic and
// drawing, on the headless platform: a frame must take well under the 10 ms
// it has at 100 frames a second.
#include <benchmark/benchmark.h>

#include "game/frame.h"
#include "platform/headless/headless_platform.h"

namespace {

void fight_frames(benchmark::State& state, game::GameMode mode, game::Stage stage) {
  // Virtual time: the frames' pacing costs no real waiting, and the script
  // ends far beyond any run.
  platform::HeadlessPlatform p(KORVALEN_ASSET_ROOT, platform::Script().at(1'000'000'000'000).end());
  game::World world;
  world.round.game_mode = mode;
  world.round.stage = stage;
  world.round.timer = 60;
  game::Point at = game::run_step(game::Point::round_setup, world, p);
  for (auto _ : state) {
    do {
      at = game::run_step(at, world, p);
    } while (at != game::Point::frame_top);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

void two_player_fight(benchmark::State& state) {
  fight_frames(state, game::GameMode::vs, game::Stage::plaine);
}
void one_player_fight(benchmark::State& state) {
  fight_frames(state, game::GameMode::solo, game::Stage::trone);
}

BENCHMARK(two_player_fight);
BENCHMARK(one_player_fight);

}  // namespace

BENCHMARK_MAIN();
