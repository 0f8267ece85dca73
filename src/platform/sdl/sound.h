// Sound through SDL_mixer: one effect stream on a reserved channel, where a
// new effect always cuts the last, and clips (the theme) each looping on a
// channel of its own over the effects.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"

struct Mix_Chunk;

namespace platform::sdl {

// The mixer's format: every sound is decoded whole into it when loaded.
inline constexpr int mixer_rate = 22050;
inline constexpr int mixer_bytes_per_frame = 4;  // 16-bit samples, stereo

// A sound is decoded whole and kept for the run, so what a file may cost is
// bounded before it is decoded: three minutes at the mixer's rate, six times
// the theme (the longest of the game's sounds, half a minute). A file that
// claims more, or is larger than any such sound needs, is refused like an
// unreadable one: a few kilobytes that claim a rate of 1 Hz must not decode
// into hundreds of megabytes.
inline constexpr std::uint64_t largest_mixed_sound_bytes =
    std::uint64_t(3 * 60) * mixer_rate * mixer_bytes_per_frame;
// No larger than a WAV of that length at CD quality (44.1 kHz, 16-bit stereo).
inline constexpr std::uint64_t largest_sound_file_bytes = 2 * largest_mixed_sound_bytes;

// The bytes a sound file will take once decoded for the mixer, read from its
// header: from a WAV file's format and the size of its data, from an Ogg
// Vorbis file's rate and the position of its last page. Nothing for any
// other file (the game's sounds are WAV and Ogg Vorbis), or a header cut
// short or malformed.
std::optional<std::uint64_t> mixed_sound_bytes(std::span<const std::uint8_t> file);

// The sound decoded for the mixer (the audio device must be open), or
// nullptr when the file is missing, unreadable or beyond the bounds above.
Mix_Chunk* load_sound(const std::string& file);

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
