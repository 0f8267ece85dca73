// The headless platform: the whole game platform layer with no window, no
// sound card and no real time. A virtual millisecond clock moves only when
// the game sleeps; the player's input comes from a Script, each event applied
// as the clock passes its time; presented frames, sounds, error boxes and
// window requests are captured for tests, and a trace of lines tells what
// happened. The game runs on the calling thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace platform {

class HeadlessPlatform : public Platform {
 public:
  using TraceSink = std::function<void(const std::string&)>;

  struct PresentedFrame {
    std::uint64_t at_ms;
    std::uint64_t hash;
  };
  struct ErrorBox {
    int code;
    std::string text;
    int line;
    bool answered_yes;
  };

  // What the platform keeps for reading back after a run, each growing with
  // the run. A test keeps the sounds and boxes (its runs are short) and asks
  // for the frame log when it reads it: hashing a frame is a pass over the
  // whole page. A long run keeps nothing and reads the trace, which carries
  // every sound and box as it happens, so its memory stays flat.
  struct Keeping {
    bool frame_log = false;
    bool sound_log = true;
    bool error_boxes = true;
  };

  // asset_root: the folder where PC/ lies.
  explicit HeadlessPlatform(std::string asset_root, Script script = {});

  void keep(Keeping keeping) { keeping_ = keeping; }

  // Runs a program until it ends (returns, or throws ProgramEnd) and gives
  // its exit status, which also closes the trace as "exit <status>".
  int run(const std::function<void(Platform&)>& program);

  // Turns tracing on: every line goes to echo (when given) and, with
  // keep_lines, into trace_lines().
  void start_trace(TraceSink echo = {}, bool keep_lines = true);
  bool tracing() const override { return tracing_; }
  void trace(const std::string& line) override;
  const std::vector<std::string>& trace_lines() const { return trace_lines_; }

  // The virtual clock. advance() lets time pass as a sleep would.
  std::uint64_t clock_ms() const { return clock_ms_; }
  void advance(std::uint64_t ms) { sleep_ms(ms); }

  // What the game presented: every frame is counted and the last one kept;
  // the frame log holds every frame from the moment it is kept.
  std::size_t frames_presented() const { return frames_presented_; }
  const std::vector<PresentedFrame>& frame_log() const { return frame_log_; }
  const std::optional<Frame>& last_frame() const { return last_frame_; }
  bool presents_automatically() const { return automatic_presentation_; }
  static std::uint64_t frame_hash(const Frame& frame);

  // Sounds as played, while kept: "sound <path>", "loop <path>", "stop <path>".
  const std::vector<std::string>& sound_log() const { return sound_log_; }
  const std::vector<ErrorBox>& error_boxes() const { return error_boxes_; }

  // The window as the game left it.
  const std::string& window_title() const { return window_title_; }
  const std::optional<std::array<Colour, 32 * 32>>& window_icon() const { return window_icon_; }
  const std::vector<bool>& fullscreen_requests() const { return fullscreen_requests_; }
  bool gamepads_listed() const { return gamepads_listed_; }

 protected:
  std::uint64_t now_ms() override { return clock_ms_; }
  void sleep_ms(std::uint64_t ms) override;
  void present(const Frame& frame) override;
  void automatic_presentation(bool on) override { automatic_presentation_ = on; }
  void apply_window_title(const std::string& title) override { window_title_ = title; }
  void apply_window_icon(const std::array<Colour, 32 * 32>& rgba) override { window_icon_ = rgba; }
  void apply_fullscreen(bool on) override { fullscreen_requests_.push_back(on); }
  bool decode_picture(const std::string& file, DecodedPicture& out) override;
  void sound_play(const std::string& file) override;
  SoundHandle sound_open(const std::string& file) override;
  void sound_loop(SoundHandle sound) override;
  void sound_stop(SoundHandle sound) override;
  void list_gamepads() override;
  bool ask_continue(int code, const std::string& text, int line) override;

 private:
  struct PadState {
    std::vector<int> axes;
    std::vector<bool> buttons;
  };

  void apply_events_until(std::uint64_t ms);
  void apply(const ScriptEvent& event);
  void toggle_lock(Key key);
  bool playable(const std::string& file);
  void log_sound(const std::string& verb, const std::string& file);
  std::string asset_relative(const std::string& file) const;

  std::string asset_root_;
  std::vector<ScriptEvent> events_;  // the script's, closed by its end
  std::size_t next_event_ = 0;
  std::uint64_t clock_ms_ = 0;

  std::set<Key> keys_down_;
  bool caps_lock_ = false;
  bool num_lock_ = false;
  std::vector<PadState> pads_;
  bool gamepads_listed_ = false;
  std::vector<bool> box_answers_;  // arrived and not yet used, oldest first
  std::size_t next_box_answer_ = 0;

  Keeping keeping_;
  std::size_t frames_presented_ = 0;
  std::vector<PresentedFrame> frame_log_;
  std::optional<Frame> last_frame_;
  bool automatic_presentation_ = true;

  std::map<SoundHandle, std::string> clips_;  // handle -> path beneath the asset root
  // Whether each sound file read so far plays (effects and clips alike).
  std::map<std::string, bool> playable_;
  SoundHandle next_clip_ = 2;
  std::vector<std::string> sound_log_;
  std::vector<ErrorBox> error_boxes_;

  std::string window_title_ = "Untitled";
  std::optional<std::array<Colour, 32 * 32>> window_icon_;
  std::vector<bool> fullscreen_requests_;

  bool tracing_ = false;
  bool keep_trace_lines_ = true;
  TraceSink trace_echo_;
  std::vector<std::string> trace_lines_;
};

}  // namespace platform
