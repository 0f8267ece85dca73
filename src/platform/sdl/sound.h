// Sound through SDL_mixer: one effect stream on a reserved channel, where a
// new effect always cuts the last, and clips (the theme) each looping on a
// channel of its own over the effects.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

struct Mix_Chunk;

namespace platform::sdl {

// The format the mixer is asked for; it may open in another, which
// Mix_QuerySpec tells, and every sound is converted to what it opened.
inline constexpr int mixer_rate = 22050;

// The most a sound may take once converted for a mixer opened at `rate`
// frames a second with frames of `frame_bytes`: three minutes (see
// sound_files.h) and one frame for the converter's rounding.
std::uint64_t largest_mixed_sound_bytes(int rate, int frame_bytes);

// The sound decoded and converted for the mixer (the audio device must be
// open), or nullptr when the file is missing, unreadable, damaged or beyond
// the bounds (sound_files.h), as the headless backend refuses it too.
Mix_Chunk* load_sound(const std::string& file);

class Sound {
 public:
  // Tells the player why the program ends when no audio device opens, given
  // SDL's reason.
  using SayWhy = std::function<void(const std::string& reason)>;

  // By default the reason goes to standard error.
  explicit Sound(SayWhy no_device = say_on_standard_error);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Each opens the audio device first if it is not open yet; when it cannot
  // be opened they say why (no_device) and throw ProgramEnd{10001}.
  void play(const std::string& file);
  SoundHandle open(const std::string& file);
  void loop(SoundHandle clip);
  void stop(SoundHandle clip);

  static constexpr int no_audio_status = 10001;

  static void say_on_standard_error(const std::string& reason);

 private:
  void open_device();
  Mix_Chunk* effect(const std::string& file);
  int channel_of(SoundHandle clip) const;

  SayWhy no_device_;
  bool device_open_ = false;
  // Effects are decoded once and kept: the fight plays the same few again and
  // again, and a frame has no time to decode a file. nullptr = unplayable.
  std::map<std::string, Mix_Chunk*> effects_;
  std::vector<Mix_Chunk*> clips_;  // clip k plays on channel k + 1
};

}  // namespace platform::sdl
