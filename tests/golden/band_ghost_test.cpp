// Nothing is left behind in the fighters' band. The page is never cleared
// during a fight: each frame repaints the band and draws on it, so a pixel of
// the band that nothing drew on a frame must show the stage's own, or the
// player sees a ghost of an earlier frame (a fallen fighter's head, a sword).
//
// The watching platform finds what each fight frame drew: once a fight frame
// is shown, it paints the band in a colour no fight picture has; what still
// shows that colour when the next fight frame is shown was not drawn on it,
// and shows there what the frame before left. Every golden play from program
// start is watched, and the frames it rebuilds must be the ones a plain
// replay shows, so the watching changes nothing the game draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../test_files.h"
#include "frontend/program.h"
#include "game/trace.h"
#include "model/arena.h"
#include "model/assets.h"
#include "platform/headless/headless_platform.h"

namespace {

using platform::Frame;
using platform::screen_width;
using test_support::read_file;

// No picture of a fight has this index: the stage's three pictures and
// everything matched to the stage's palette use 0-15.
constexpr std::uint8_t undrawn = 0xFF;
constexpr int band_first_row = game::band_top / platform::cell_size + 1;
constexpr int band_rows = game::band_height / platform::cell_size;

struct Box {
  int left = screen_width, top = game::band_bottom + 1, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
  void add(int x, int y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  void add(const Box& other) {
    if (other.empty()) return;
    add(other.left, other.top);
    add(other.right, other.bottom);
  }
};

std::string describe(const Box& box) {
  std::ostringstream out;
  out << "x " << box.left << "-" << box.right << ", y " << box.top << "-" << box.bottom;
  return out.str();
}

std::string by_stage(const std::map<std::string, int>& frames_on) {
  std::string stages;
  for (const auto& [stage, frames] : frames_on)
    stages += " " + stage + " " + std::to_string(frames);
  return stages;
}

class BandWatchingPlatform : public platform::HeadlessPlatform {
 public:
  BandWatchingPlatform(std::string root, platform::Script script, bool watching)
      : HeadlessPlatform(std::move(root), std::move(script)), watching_(watching) {
    start_trace({}, false);
  }

  // The hash of every fight frame as the player saw it.
  std::vector<std::uint64_t> fight_frames;
  // The fight frames that left a ghost, on each stage, and where all ghosts lay.
  int ghost_frames = 0;
  std::map<std::string, int> ghost_frames_on;
  std::string first_ghost;
  Box all_ghosts;
  // The knock-outs of fighter A at the left edge (column 4) seen.
  int edge_knock_outs = 0;

  // "round <stage> ...", and each frame line for fighter A's posture and column.
  void trace(const std::string& line) override {
    std::istringstream in(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
    if (words.size() < 2) return;
    if (words[0] == "round") {
      stage_name_ = words[1];
      stage_ = stage_band(words[1]);
    }
    if (words[0] != "frame") return;
    fight_frame_next_ = true;
    const std::string& posture = words.at(game::fighter_word(0, "posture"));
    const int column = std::stoi(words.at(game::fighter_word(0, "column")));
    if (posture == "mort" && a_posture_ != "mort" && column == 4) ++edge_knock_outs;
    a_posture_ = posture;
  }

 protected:
  void present(const Frame& shown) override {
    HeadlessPlatform::present(shown);
    if (!fight_frame_next_) return;
    fight_frame_next_ = false;
    Frame seen = shown;
    Box ghost;
    for (int y = game::band_top; y <= game::band_bottom; ++y)
      for (int x = 0; x < screen_width; ++x) {
        const std::size_t i = std::size_t(y) * screen_width + x;
        if (seen.pixels[i] != undrawn) continue;
        seen.pixels[i] = before_.pixels[i];
        if (seen.pixels[i] != stage_[i]) ghost.add(x, y);
      }
    fight_frames.push_back(frame_hash(seen));
    before_ = seen;
    if (!ghost.empty() && ghost_frames++ == 0)
      first_ghost =
          "at " + std::to_string(clock_ms()) + " ms on " + stage_name_ + " in " + describe(ghost);
    all_ghosts.add(ghost);
    if (!ghost.empty()) ++ghost_frames_on[stage_name_];
    if (watching_) paint_band_undrawn();
  }

 private:
  std::vector<std::uint8_t> stage_band(const std::string& stage) {
    platform::DecodedPicture picture;
    const bool read = decode_picture(asset_file(assets::stage_scene(stage)), picture);
    EXPECT_TRUE(read && picture.paletted && picture.width == screen_width) << stage;
    picture.indices.resize(std::size_t(screen_width) * platform::screen_height);
    return picture.indices;
  }

  // Full blocks in the undrawn colour over the band. Every print of the
  // fight places its cursor and sets its colour first, so this leaves the
  // game's next frame as it would be.
  void paint_band_undrawn() {
    set_text_colour(undrawn);
    for (int row = band_first_row; row < band_first_row + band_rows; ++row) {
      locate_text(row, 1);
      print_text(repeat_char(platform::text_columns, 219), false);
    }
  }

  bool watching_;
  bool fight_frame_next_ = false;
  std::string stage_name_, a_posture_;
  std::vector<std::uint8_t> stage_;
  Frame before_;
};

struct Play {
  std::string name;
  platform::Script script;
  int edge_knock_outs = 0;  // of fighter A, that the play is made to show
};

// The golden plays that start from program start; the arranged ones start
// from records set in the golden suite and say so on their first line.
void add_golden_plays(std::vector<Play>& plays) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(GOLDEN_FOLDER))
    if (entry.path().extension() == ".script") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string text = read_file(file);
    if (text.rfind("# Arranged", 0) != 0)
      plays.push_back({file.stem().string(), platform::Script::parse(text)});
  }
}

// Two players on a pair of stages: in both rounds fighter A backs off to the
// left edge and fighter B walks up to it, chopping, until A is knocked out
// there; the goblin drags the body away past the left tree, and B walks off
// to the right.
platform::Script knock_outs_at_the_left_edge(platform::Key stage_pair) {
  using platform::Key;
  platform::Script script;
  script.at(100).tap(Key::enter).at(300).tap(Key::enter);
  script.at(500).tap(Key::digit2).at(700).tap(stage_pair).at(1000).down(Key::j);
  for (std::uint64_t t = 1000; t < 105'000; t += 700) {
    script.at(t).down(Key::left).down(Key::rshift);
    script.after(80).up(Key::rshift).at(t + 600).up(Key::left);
  }
  return script.at(110'000).end();
}

TEST(BandGhosts, NothingDrawnOnAnEarlierFrameStaysInTheBand) {
  std::vector<Play> plays;
  add_golden_plays(plays);
  ASSERT_GE(plays.size(), 8u);
  plays.push_back({"knock-outs on the wasteland and the forest",
                   knock_outs_at_the_left_edge(platform::Key::digit1), 2});
  plays.push_back({"knock-outs on the throne and the arena",
                   knock_outs_at_the_left_edge(platform::Key::digit2), 2});
  for (const auto& [name, script, edge_knock_outs] : plays) {
    BandWatchingPlatform plain(KORVALEN_ASSET_ROOT, script, false);
    BandWatchingPlatform watched(KORVALEN_ASSET_ROOT, script, true);
    for (BandWatchingPlatform* p : {&plain, &watched})
      p->run([](platform::Platform& on) { game::run_program(on); });
    EXPECT_EQ(watched.fight_frames, plain.fight_frames) << name << ": the watching changed a frame";
    if (edge_knock_outs > 0) {
      EXPECT_EQ(watched.edge_knock_outs, edge_knock_outs) << name;
    }
    EXPECT_EQ(watched.ghost_frames, 0)
        << name << ": " << watched.ghost_frames << " of " << watched.fight_frames.size()
        << " fight frames show a ghost in the band, the first " << watched.first_ghost
        << "; all in " << describe(watched.all_ghosts)
        << "; by stage:" << by_stage(watched.ghost_frames_on);
  }
}

}  // namespace
