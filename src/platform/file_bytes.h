// Reading the fields of a file's header straight from its bytes, and the
// whole of a file of bounded size: the picture and sound readers check what
// a file claims before anything decodes it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The unsigned number of `size` bytes (at most 8) at `at`, lowest byte first.
inline std::uint64_t little_endian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

// Whether the bytes at `at` spell `text`; false where the file ends first.
inline bool holds_at(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text) {
  return at <= bytes.size() && bytes.size() - at >= text.size() &&
         std::equal(text.begin(), text.end(), bytes.begin() + std::ptrdiff_t(at),
                    [](char t, std::uint8_t b) { return std::uint8_t(t) == b; });
}

// The whole file, read a piece at a time, unless it holds more than
// `largest` bytes (a device or a pipe that never ends included) or cannot
// be read.
inline std::optional<std::vector<std::uint8_t>> read_bounded(const std::string& file,
                                                             std::size_t largest) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::array<char, 1 << 16> piece;
  while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
    const std::size_t count = std::size_t(in.gcount());
    if (bytes.size() + count > largest) return std::nullopt;
    bytes.insert(bytes.end(), piece.begin(), piece.begin() + std::ptrdiff_t(count));
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace platform
