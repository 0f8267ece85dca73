// Damaging the game's files the way a hostile user would, shared by the
// asset fuzzer and the sound tests: finding an Ogg file's pages or a PNG or
// WAV file's chunks, and putting right the checksums a reader would
// otherwise catch the damage by (an Ogg page's CRC, a PNG chunk's CRC).
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/file_bytes.h"
#include "test_files.h"

namespace test_support {

struct Piece {
  std::size_t at, size;  // the whole page or chunk, header and checksum included
};

// The pages one after the other from the start, as far as they go whole.
inline std::vector<Piece> ogg_pages(const Bytes& bytes) {
  std::vector<Piece> pages;
  for (std::size_t at = 0; platform::holds_at(bytes, at, "OggS") && bytes.size() - at >= 27;) {
    const std::size_t segments = bytes[at + 26];
    if (bytes.size() - at - 27 < segments) break;
    std::size_t size = 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) size += bytes[at + 27 + i];
    if (size > bytes.size() - at) break;
    pages.push_back({at, size});
    at += size;
  }
  return pages;
}

// The chunks after the 8-byte signature (length, type, data, CRC).
inline std::vector<Piece> png_chunks(const Bytes& bytes) {
  std::vector<Piece> chunks;
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint64_t length = std::uint64_t(bytes[at]) << 24 | bytes[at + 1] << 16 |
                                 bytes[at + 2] << 8 | bytes[at + 3];
    if (length > bytes.size() - at - 12) break;
    chunks.push_back({at, std::size_t(length) + 12});
    at += std::size_t(length) + 12;
  }
  return chunks;
}

// The chunks after the 12-byte RIFF header (id, size, data, padding).
inline std::vector<Piece> wav_chunks(const Bytes& bytes) {
  std::vector<Piece> chunks;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint64_t size = platform::little_endian(bytes, at + 4, 4);
    if (size > bytes.size() - at - 8) break;
    const std::size_t whole = std::size_t(size + (size & 1));
    chunks.push_back({at, std::min(8 + whole, bytes.size() - at)});
    at += 8 + whole;
  }
  return chunks;
}

// Ogg's CRC: polynomial 0x04C11DB7, no reflection, starting from 0, over
// the whole page with its CRC field taken as 0.
inline std::uint32_t ogg_crc(const Bytes& bytes, Piece page) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < page.size; ++i) {
    const bool in_field = i >= 22 && i < 26;
    crc ^= std::uint32_t(in_field ? 0 : bytes[page.at + i]) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// Puts every Ogg page's or PNG chunk's CRC right; any other file is left.
inline void fix_crcs(Bytes& bytes) {
  for (const Piece page : ogg_pages(bytes)) {
    const std::uint32_t crc = ogg_crc(bytes, page);
    put_little_endian(bytes, page.at + 22, crc, 4);
  }
  if (!platform::holds_at(bytes, 0, "\x89PNG")) return;
  for (const Piece chunk : png_chunks(bytes)) {
    const std::uint32_t crc =
        std::uint32_t(crc32(0, bytes.data() + chunk.at + 4, uInt(chunk.size - 8)));
    for (int i = 0; i < 4; ++i) bytes[chunk.at + chunk.size - 4 + i] = std::uint8_t(crc >> (24 - 8 * i));
  }
}

}  // namespace test_support
