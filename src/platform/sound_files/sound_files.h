// Reading the game's sound files, shared by both backends so that the
// headless one refuses exactly what a player's game refuses: Ogg Vorbis
// (stb_vorbis) and plain PCM WAV (a reader of our own), each decoded whole
// into 16-bit samples, with its length counted as it is decoded, never
// taken from what a header claims.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A sound is decoded whole and kept for the run, so what a file may cost is
// bounded: three minutes, six times the theme (the longest of the game's
// sounds, half a minute). A file of more, or larger than any such sound
// needs, is refused like an unreadable one: a few kilobytes that claim a rate
// of 1 Hz, or an hour of silence, must not decode into hundreds of megabytes.
inline constexpr int longest_sound_seconds = 3 * 60;
// Three minutes at CD quality (44.1 kHz, 16-bit stereo): the most that the
// decoded samples may take.
inline constexpr std::uint64_t largest_sound_bytes = std::uint64_t(longest_sound_seconds) * 44100 * 4;
// The largest file: those samples as a WAV holds them, with room beside them
// for the header and the small chunks of names and notes a sound editor adds.
inline constexpr std::uint64_t largest_sound_file_bytes = largest_sound_bytes + 64 * 1024;

struct DecodedSound {
  int rate = 0;      // frames a second
  int channels = 0;  // 1 or 2
  std::vector<std::int16_t> samples;  // interleaved, channels to a frame
};

// The sound decoded, or nothing when the file is missing, unreadable,
// damaged, neither a WAV nor an Ogg Vorbis file the game reads (PCM of 8 or
// 16 bits, mono or stereo; one Vorbis stream of one or two channels), holds
// no samples, or is beyond the bounds above.
std::optional<DecodedSound> decode_sound_file(const std::string& file);

// Whether decode_sound_file reads the file, without keeping its samples.
bool sound_file_playable(const std::string& file);

}  // namespace platform
