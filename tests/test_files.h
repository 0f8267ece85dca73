// Files as the tests make and read them: whole files in and out, byte fields
// written either way round, PNG chunks with their checksums, and WAV files
// of any format a header can claim (hostile ones included), whose samples
// are silence.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

// The whole file, or nothing when it cannot be read.
inline std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Bytes read_bytes(const std::filesystem::path& file) {
  const std::string text = read_file(file);
  return Bytes(text.begin(), text.end());
}

// The file made afresh with exactly these bytes.
inline void write_file(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
}

inline void write_file(const std::filesystem::path& file, const Bytes& bytes) {
  write_file(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// A field of `size` bytes at `at`, lowest byte first (RIFF, GIF, BMP).
inline void put_little_endian(Bytes& bytes, std::size_t at, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

// Four bytes added at the end, highest first (PNG).
inline void put_big_endian(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(value >> shift));
}

// A PNG chunk: its length, type, data and the CRC (zlib's) of type and data.
inline Bytes png_chunk(std::string_view type, const Bytes& data) {
  Bytes chunk;
  chunk.reserve(12 + data.size());
  put_big_endian(chunk, std::uint32_t(data.size()));
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), data.begin(), data.end());
  put_big_endian(chunk, std::uint32_t(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4))));
  return chunk;
}

// What a WAV file's "fmt " chunk claims.
struct WavFormat {
  std::uint32_t tag, channels, rate, bits;  // tag 1 is integer PCM
};
inline constexpr WavFormat pcm16_mono{1, 1, 22050, 16};

// A WAV of one "fmt " chunk for each format, in order, and a "data" chunk
// that claims `claimed` bytes and holds `held` bytes of silence (as the
// first format writes it).
inline Bytes wav(const std::vector<WavFormat>& formats, std::uint32_t claimed, std::size_t held) {
  Bytes bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const WavFormat f : formats) {
    const std::size_t at = bytes.size();
    bytes.resize(at + 24);
    put_little_endian(bytes, at, 0x20746D66, 4);  // "fmt "
    put_little_endian(bytes, at + 4, 16, 4);
    put_little_endian(bytes, at + 8, f.tag, 2);
    put_little_endian(bytes, at + 10, f.channels, 2);
    put_little_endian(bytes, at + 12, f.rate, 4);
    put_little_endian(bytes, at + 16, f.rate * f.channels * f.bits / 8, 4);  // bytes a second
    put_little_endian(bytes, at + 20, f.channels * f.bits / 8, 2);           // bytes a frame
    put_little_endian(bytes, at + 22, f.bits, 2);
  }
  const bool unsigned_samples = !formats.empty() && formats.front().bits == 8;
  const std::size_t at = bytes.size();
  bytes.resize(at + 8 + held, unsigned_samples ? 0x80 : 0);
  put_little_endian(bytes, at, 0x61746164, 4);  // "data"
  put_little_endian(bytes, at + 4, claimed, 4);
  put_little_endian(bytes, 4, bytes.size() - 8, 4);
  return bytes;
}

// A sound file the game's sound reader plays: a tenth of a second of
// silence as a 16-bit mono WAV, whatever the name says (the reader goes by
// the file's contents).
inline void write_silent_sound(const std::filesystem::path& file) {
  constexpr std::uint32_t tenth_of_a_second = pcm16_mono.rate / 10 * 2;
  write_file(file, wav({pcm16_mono}, tenth_of_a_second, tenth_of_a_second));
}

}  // namespace test_support
