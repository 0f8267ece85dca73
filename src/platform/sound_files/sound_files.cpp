#include "platform/sound_files/sound_files.h"

#include <algorithm>
#include <memory>
#include <span>

#include "platform/file_bytes.h"
#include "platform/sound_files/decoder_memory.h"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace platform {
namespace {

using Bytes = std::span<const std::uint8_t>;

// No sound card plays faster; a rate beyond it is a damaged header.
constexpr std::uint64_t fastest_rate = 192000;

// The format a sound's samples are read in, once its header has been read.
std::optional<DecodedSound> format_of(std::uint64_t rate, std::uint64_t channels) {
  if (rate == 0 || rate > fastest_rate || channels < 1 || channels > 2) return std::nullopt;
  return DecodedSound{.rate = int(rate), .channels = int(channels), .samples = {}};
}

// Whether that many frames fit the bounds: no sound of no samples, none
// longer than three minutes, none larger once decoded than three minutes at
// CD quality.
bool within_bounds(std::uint64_t frames, const DecodedSound& sound) {
  return frames > 0 && frames <= std::uint64_t(longest_sound_seconds) * std::uint64_t(sound.rate) &&
         frames * std::uint64_t(sound.channels) * 2 <= largest_sound_bytes;
}

// A RIFF WAVE file: chunks of an id, a size and the data (padded to an even
// size). The first "fmt " chunk says the format, and only what the game's
// sounds use is read: integer PCM of 8 bits (unsigned) or 16 (signed), mono
// or stereo. The first "data" chunk after it holds the samples, as many whole
// frames as its size says and the file holds.
std::optional<DecodedSound> read_wav(Bytes bytes, bool keep_samples) {
  std::optional<DecodedSound> sound;
  std::uint64_t bits = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint64_t size = little_endian(bytes, at + 4, 4);
    const std::size_t data = at + 8;
    const std::size_t present = std::size_t(std::min<std::uint64_t>(size, bytes.size() - data));
    if (!sound && holds_at(bytes, at, "fmt ")) {
      constexpr std::uint64_t integer_pcm = 1;
      if (present < 16 || little_endian(bytes, data, 2) != integer_pcm) return std::nullopt;
      bits = little_endian(bytes, data + 14, 2);
      sound = format_of(little_endian(bytes, data + 4, 4), little_endian(bytes, data + 2, 2));
      if (!sound || (bits != 8 && bits != 16)) return std::nullopt;
    } else if (holds_at(bytes, at, "data")) {
      if (!sound) return std::nullopt;  // samples before their format
      const std::size_t sample_bytes = std::size_t(bits / 8);
      const std::uint64_t frames = present / (sample_bytes * std::size_t(sound->channels));
      if (!within_bounds(frames, *sound)) return std::nullopt;
      if (keep_samples) {
        sound->samples.resize(std::size_t(frames) * std::size_t(sound->channels));
        for (std::size_t i = 0; i < sound->samples.size(); ++i)
          sound->samples[i] = sample_bytes == 1
                                  ? std::int16_t((int(bytes[data + i]) - 128) * 256)
                                  : std::int16_t(little_endian(bytes, data + 2 * i, 2));
      }
      return sound;
    }
    if (size >= bytes.size() - data) break;
    at = data + std::size_t(size) + (size & 1);
  }
  return std::nullopt;
}

// An Ogg file: pages of a 27-byte header (the flags at 5, "first page of a
// stream" among them, and the stream's serial number at 14), a table of
// segment sizes, then the segments. The decoder reads them one after the
// other and stops where no page starts. A game sound is one stream: a file
// of several chained one after the other is refused, rather than decoded
// with the first stream's setup.
bool one_stream(Bytes bytes) {
  constexpr std::size_t page_header = 27;
  constexpr std::uint8_t first_page = 2;
  std::optional<std::uint64_t> serial;
  for (std::size_t at = 0; holds_at(bytes, at, "OggS") && bytes.size() - at >= page_header;) {
    const std::size_t segments = bytes[at + 26];
    if (bytes.size() - at - page_header < segments) break;
    const std::uint64_t page_serial = little_endian(bytes, at + 14, 4);
    if (serial && (*serial != page_serial || (bytes[at + 5] & first_page))) return false;
    serial = page_serial;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += bytes[at + page_header + i];
    at += page_header + segments + body;
  }
  return true;
}

// stb_vorbis, in memory of our own: every block of its setup and of its
// decoding is counted against this budget, so a damaged setup cannot make it
// take more. Over ten times what the game's sounds need.
constexpr std::size_t vorbis_memory = 2 << 20;

std::optional<DecodedSound> read_ogg(Bytes bytes, bool keep_samples) {
  if (!one_stream(bytes)) return std::nullopt;
  const DecoderMemory memory(vorbis_memory);
  int error = 0;
  const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis(
      stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr), stb_vorbis_close);
  if (!vorbis) return std::nullopt;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  std::optional<DecodedSound> sound = format_of(info.sample_rate, std::uint64_t(info.channels));
  // What decoding a frame takes besides, the most that the setup says it
  // may, is within the budget too. The decoder takes it on the stack (64 KiB
  // and a few bytes at most, whatever the file says), the first frame's as
  // it opens the file.
  if (!sound || !memory.fits(info.temp_memory_required)) return std::nullopt;
  // The frames are counted as they are decoded, and decoding stops once
  // past the bounds; the samples are kept a piece at a time (no buffer grows
  // by copies to three minutes before it is refused), then joined.
  std::uint64_t frames = 0;
  std::vector<std::vector<short>> pieces;
  for (;;) {
    std::vector<short> piece(1 << 14);
    const int got = stb_vorbis_get_samples_short_interleaved(vorbis.get(), sound->channels,
                                                             piece.data(), int(piece.size()));
    if (got <= 0) break;
    frames += std::uint64_t(got);
    if (!within_bounds(frames, *sound)) return std::nullopt;
    piece.resize(std::size_t(got) * std::size_t(sound->channels));
    if (keep_samples) pieces.push_back(std::move(piece));
  }
  if (!within_bounds(frames, *sound)) return std::nullopt;  // no samples at all
  sound->samples.reserve(std::size_t(frames) * std::size_t(sound->channels));
  for (const auto& piece : pieces)
    sound->samples.insert(sound->samples.end(), piece.begin(), piece.end());
  return sound;
}

std::optional<DecodedSound> read_sound(const std::string& file, bool keep_samples) {
  const auto bytes = read_bounded(file, largest_sound_file_bytes);
  if (!bytes) return std::nullopt;
  if (holds_at(*bytes, 0, "RIFF") && holds_at(*bytes, 8, "WAVE"))
    return read_wav(*bytes, keep_samples);
  if (holds_at(*bytes, 0, "OggS")) return read_ogg(*bytes, keep_samples);
  return std::nullopt;
}

}  // namespace

std::optional<DecodedSound> decode_sound_file(const std::string& file) {
  return read_sound(file, true);
}

bool sound_file_playable(const std::string& file) { return read_sound(file, false).has_value(); }

}  // namespace platform
