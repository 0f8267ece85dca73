// Sound through SDL_mixer: one effect stream on a reserved channel, where a
// new effect always cuts the last, and clips (the theme) each looping on a
// channel of its own over the effects.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

struct Mix_Chunk;

namespace platform::sdl {

class Sound {
 public:
  Sound() = default;
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Each opens the audio device first if it is not open yet; when it cannot
  // be opened they say why on standard error and throw ProgramEnd{10001}.
  void play(const std::string& file);
  SoundHandle open(const std::string& file);
  void loop(SoundHandle clip);
  void stop(SoundHandle clip);

  static constexpr int no_audio_status = 10001;

 private:
  void open_device();
  Mix_Chunk* effect(const std::string& file);
  int channel_of(SoundHandle clip) const;

  bool device_open_ = false;
  // Effects are decoded once and kept: the fight plays the same few again and
  // again, and a frame has no time to decode a file. nullptr = unplayable.
  std::map<std::string, Mix_Chunk*> effects_;
  std::vector<Mix_Chunk*> clips_;  // clip k plays on channel k + 1
};

}  // namespace platform::sdl
