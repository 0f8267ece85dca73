#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/decode/picture_files.h"
#include "platform/sound_files/sound_files.h"

namespace platform {

namespace fs = std::filesystem;

HeadlessPlatform::HeadlessPlatform(std::string asset_root, Script script)
    : Platform(asset_root), asset_root_(std::move(asset_root)) {
  // The run ends at the script's first end line, or tail_ms after its last
  // event; nothing after the end is ever applied. Reserved at once: a list
  // grown by doubling beside the script's own would hold both at their
  // largest.
  events_.reserve(script.events().size() + 1);
  for (const ScriptEvent& event : script.events()) {
    if (event.kind == ScriptEvent::Kind::end) break;
    events_.push_back(event);
  }
  events_.push_back({.at_ms = script.end_ms(), .kind = ScriptEvent::Kind::end});

  for (const PadShape& shape : script.pads())
    pads_.push_back({std::vector<int>(shape.axes, 0), std::vector<bool>(shape.buttons, false)});

  // Both locks start off, whatever the core assumed, so the script's lock
  // keys toggle from a known state.
  input().set_locks(caps_lock_, num_lock_);
  apply_events_until(0);
}

int HeadlessPlatform::run(const std::function<void(Platform&)>& program) {
  int status = 0;
  try {
    program(*this);
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  if (tracing_) trace("exit " + std::to_string(status));
  return status;
}

void HeadlessPlatform::start_trace(TraceSink echo, bool keep_lines) {
  tracing_ = true;
  trace_echo_ = std::move(echo);
  keep_trace_lines_ = keep_lines;
}

void HeadlessPlatform::trace(const std::string& line) {
  if (!tracing_) return;
  if (keep_trace_lines_) trace_lines_.push_back(line);
  if (trace_echo_) trace_echo_(line);
}

// Time passes in steps to the next moment anything can happen: the next
// script event, or, while a key is held, every millisecond, so that the key's
// repeats come at their exact times. Once the player has ended the program
// the sleep ends at once: the game's next platform call stops it.
void HeadlessPlatform::sleep_ms(std::uint64_t ms) {
  const std::uint64_t target = clock_ms_ + ms;
  while (clock_ms_ < target && !input().quit_requested()) {
    std::uint64_t next = target;
    if (next_event_ < events_.size()) next = std::min(next, events_[next_event_].at_ms);
    if (!keys_down_.empty()) next = std::min(next, clock_ms_ + 1);
    clock_ms_ = next;
    input().tick(clock_ms_);
    apply_events_until(clock_ms_);
  }
}

void HeadlessPlatform::apply_events_until(std::uint64_t ms) {
  while (next_event_ < events_.size() && events_[next_event_].at_ms <= ms)
    apply(events_[next_event_++]);
}

void HeadlessPlatform::apply(const ScriptEvent& event) {
  using Kind = ScriptEvent::Kind;
  switch (event.kind) {
    case Kind::key_down:
      toggle_lock(event.key);
      keys_down_.insert(event.key);
      input().key_down(event.key, event.at_ms);
      break;
    case Kind::key_up:
      keys_down_.erase(event.key);
      input().key_up(event.key);
      break;
    case Kind::axis: {
      auto& axes = pads_[event.pad].axes;
      if (event.index >= static_cast<int>(axes.size())) break;  // the pad has no such axis
      axes[event.index] = event.value;
      if (gamepads_listed_) input().gamepad_axis(event.pad, event.index, event.value);
      break;
    }
    case Kind::button: {
      auto& buttons = pads_[event.pad].buttons;
      if (event.index >= static_cast<int>(buttons.size())) break;
      buttons[event.index] = event.value != 0;
      if (gamepads_listed_) input().gamepad_button(event.pad, event.index, event.value != 0);
      break;
    }
    case Kind::box:
      box_answers_.push_back(event.value != 0);
      break;
    case Kind::end:
      input().request_quit();
      break;
  }
}

// Caps Lock and Num Lock switch their lock as they go down, as on a PC.
void HeadlessPlatform::toggle_lock(Key key) {
  if (key == Key::capslock) caps_lock_ = !caps_lock_;
  else if (key == Key::numlock) num_lock_ = !num_lock_;
  else return;
  input().set_locks(caps_lock_, num_lock_);
}

// The system's list is fixed from the first query on; a pad reports the
// state the script has given it so far, and every later change as it comes.
void HeadlessPlatform::list_gamepads() {
  for (int pad = 0; pad < static_cast<int>(pads_.size()); ++pad) {
    const PadState& state = pads_[pad];
    input().gamepad_listed(pad, static_cast<int>(state.axes.size()),
                           static_cast<int>(state.buttons.size()));
    for (int axis = 0; axis < static_cast<int>(state.axes.size()); ++axis)
      input().gamepad_axis(pad, axis, state.axes[axis]);
    for (int button = 0; button < static_cast<int>(state.buttons.size()); ++button)
      input().gamepad_button(pad, button, state.buttons[button]);
  }
  gamepads_listed_ = true;
}

void HeadlessPlatform::present(const Frame& frame) {
  ++frames_presented_;
  if (keeping_.frame_log) frame_log_.push_back({clock_ms_, frame_hash(frame)});
  last_frame_ = frame;
}

// A 64-bit hash of the pixels and then the colours, eight bytes a step:
// equal frames give equal hashes. Recorded hashes are compared with it, so
// its values never change.
std::uint64_t HeadlessPlatform::frame_hash(const Frame& frame) {
  static_assert(sizeof(frame.pixels) % 8 == 0 && sizeof(frame.colours) % 8 == 0);
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](const void* bytes, std::size_t size) {
    const auto* data = static_cast<const unsigned char*>(bytes);
    for (std::size_t at = 0; at < size; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + at, 8);
      hash = (hash ^ word) * 1099511628211ull;
      hash ^= hash >> 29;
    }
  };
  mix(frame.pixels.data(), sizeof(frame.pixels));
  mix(frame.colours.data(), sizeof(frame.colours));
  return hash;
}

bool HeadlessPlatform::decode_picture(const std::string& file, DecodedPicture& out) {
  return decode_picture_file(file, out);
}

// A sound plays when the window backend would play it: its file, beneath the
// asset root, is read by the same reader, and one it refuses is not heard (an
// effect that cannot play still cuts the last one, which the log does not
// show). Each file is read once: the answer does not change during a run.
bool HeadlessPlatform::playable(const std::string& file) {
  auto [at, added] = playable_.try_emplace(file, false);
  if (added) at->second = !asset_relative(file).empty() && sound_file_playable(file);
  return at->second;
}

void HeadlessPlatform::sound_play(const std::string& file) {
  if (playable(file)) log_sound("sound", asset_relative(file));
}

// A clip opens when its file plays.
SoundHandle HeadlessPlatform::sound_open(const std::string& file) {
  if (!playable(file)) return 0;
  clips_[next_clip_] = asset_relative(file);
  return next_clip_++;
}

void HeadlessPlatform::sound_loop(SoundHandle sound) {
  const auto clip = clips_.find(sound);
  log_sound("loop", clip == clips_.end() ? "" : clip->second);
}

void HeadlessPlatform::sound_stop(SoundHandle sound) {
  const auto clip = clips_.find(sound);
  log_sound("stop", clip == clips_.end() ? "" : clip->second);
}

void HeadlessPlatform::log_sound(const std::string& verb, const std::string& path) {
  const std::string line = verb + " " + std::string(trace_text(path));
  if (keeping_.sound_log) sound_log_.push_back(line);
  trace(line);
}

// The game's own path for a file beneath the asset root ("PC/sound/x.ogg"),
// or "" for a file outside it.
std::string HeadlessPlatform::asset_relative(const std::string& file) const {
  if (file.empty()) return "";
  const fs::path root = fs::absolute(asset_root_.empty() ? "." : asset_root_).lexically_normal();
  const fs::path relative = fs::absolute(file).lexically_normal().lexically_relative(root);
  if (relative.empty() || *relative.begin() == ".." || relative == ".") return "";
  return relative.generic_string();
}

// The error box: the answers the player has given so far, oldest first; a
// box with no answer waiting is taken as Yes, so a headless run goes on.
bool HeadlessPlatform::ask_continue(int code, const std::string& text, int line) {
  const bool yes = next_box_answer_ < box_answers_.size() ? box_answers_[next_box_answer_++] : true;
  if (keeping_.error_boxes) error_boxes_.push_back({code, text, line, yes});
  trace("error " + std::to_string(code) + " " + std::string(trace_text(text)) + " line " +
        std::to_string(line));
  return yes;
}

}  // namespace platform
