#include "platform/decode/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

Colour argb(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour(alpha) << 24 | Colour(red) << 16 | Colour(green) << 8 | blue;
}

std::uint32_t little_endian(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

std::uint32_t big_endian_32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | bytes[at + i];
  return value;
}

bool starts_with(std::span<const std::uint8_t> bytes, std::string_view magic) {
  const auto same = [](char m, std::uint8_t b) { return std::uint8_t(m) == b; };
  return bytes.size() >= magic.size() &&
         std::equal(magic.begin(), magic.end(), bytes.begin(), same);
}

int gif_colour_table_size(std::uint8_t flags) { return flags & 0x80 ? 2 << (flags & 0x07) : 0; }

// Skips a chain of GIF data sub-blocks up to its empty one; the position after
// it, or nothing when the file ends first.
std::optional<std::size_t> skip_sub_blocks(std::span<const std::uint8_t> bytes, std::size_t at) {
  while (at < bytes.size()) {
    const std::size_t length = bytes[at];
    at += 1 + length;
    if (length == 0) return at;
  }
  return std::nullopt;
}

// Walks every block of a GIF up to its trailer (or the end of the file),
// so that no picture in it can claim a size unseen. SDL_image hands a GIF
// over with a palette of 256 entries whatever its colour table holds, so
// the first picture's table size is taken from here too.
std::optional<PictureHeader> gif_header(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t extension = 0x21, picture = 0x2C, trailer = 0x3B;
  constexpr std::size_t screen_descriptor_end = 13, picture_descriptor_size = 10;
  if (bytes.size() < screen_descriptor_end) return std::nullopt;
  PictureHeader header{.format = PictureFormat::gif,
                       .width = little_endian(bytes, 6, 2),
                       .height = little_endian(bytes, 8, 2)};
  const int global_table = gif_colour_table_size(bytes[10]);
  bool picture_seen = false;
  std::size_t at = screen_descriptor_end + 3 * std::size_t(global_table);
  while (at < bytes.size() && bytes[at] != trailer) {
    std::optional<std::size_t> next;
    if (bytes[at] == extension) {
      next = skip_sub_blocks(bytes, at + 2);  // after the introducer and the label
    } else if (bytes[at] == picture && at + picture_descriptor_size <= bytes.size()) {
      const std::int64_t width = little_endian(bytes, at + 5, 2);
      const std::int64_t height = little_endian(bytes, at + 7, 2);
      if (width == 0 || height == 0) return std::nullopt;
      header.width = std::max(header.width, width);
      header.height = std::max(header.height, height);
      const int local_table = gif_colour_table_size(bytes[at + 9]);
      if (!picture_seen) header.colour_table = local_table > 0 ? local_table : global_table;
      picture_seen = true;
      // The local table and the code size byte come before the picture's data.
      const std::size_t data = at + picture_descriptor_size + 3 * std::size_t(local_table) + 1;
      next = skip_sub_blocks(bytes, data);
    }
    if (!next) return std::nullopt;  // cut short, or a byte that starts no block
    at = *next;
  }
  if (!picture_seen) return std::nullopt;
  return header;
}

// The IHDR chunk comes first and whole (length, type, 13 bytes of data, CRC).
std::optional<PictureHeader> png_header(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t ihdr_end = 8 + 4 + 4 + 13 + 4;
  if (bytes.size() < ihdr_end || big_endian_32(bytes, 8) != 13 ||
      !starts_with(bytes.subspan(12), "IHDR"))
    return std::nullopt;
  PictureHeader header{.format = PictureFormat::png,
                       .width = big_endian_32(bytes, 16),
                       .height = big_endian_32(bytes, 20)};
  if (header.width == 0 || header.height == 0) return std::nullopt;
  return header;
}

// The 14-byte file header, then an info header whose first word is its own
// size: 12 bytes (16-bit sizes) in the oldest form, 16 or more (32-bit signed
// sizes, a negative height meaning the rows run top down) in every later one.
std::optional<PictureHeader> bmp_header(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t file_header_size = 14;
  if (bytes.size() < file_header_size + 4) return std::nullopt;
  const std::uint32_t info_size = little_endian(bytes, file_header_size, 4);
  if (info_size != 12 && info_size < 16) return std::nullopt;
  if (bytes.size() - file_header_size < info_size) return std::nullopt;
  PictureHeader header{.format = PictureFormat::bmp};
  if (info_size == 12) {
    header.width = little_endian(bytes, 18, 2);
    header.height = little_endian(bytes, 20, 2);
  } else {
    header.width = std::int32_t(little_endian(bytes, 18, 4));
    header.height = std::int32_t(little_endian(bytes, 22, 4));
    if (header.height < 0) header.height = -header.height;
  }
  if (header.width <= 0 || header.height == 0) return std::nullopt;
  return header;
}

// The whole file, unless it is larger than any picture within the bounds
// can need.
std::optional<std::vector<std::uint8_t>> read_bounded(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::array<char, 1 << 16> chunk;
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    const std::size_t count = std::size_t(in.gcount());
    if (bytes.size() + count > largest_picture_file_bytes) return std::nullopt;
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Decodes with the loader of the format the header named, so that what is
// decoded is what was checked.
SurfacePtr decode_surface(std::span<const std::uint8_t> bytes, PictureFormat format) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!source) return nullptr;
  SDL_Surface* surface = format == PictureFormat::gif   ? IMG_LoadGIF_RW(source)
                         : format == PictureFormat::png ? IMG_LoadPNG_RW(source)
                                                        : IMG_LoadBMP_RW(source);
  SDL_RWclose(source);
  return SurfacePtr(surface);
}

bool read_paletted(SDL_Surface& surface, int colour_table, DecodedPicture& out) {
  const SDL_Palette& palette = *surface.format->palette;
  const int colours =
      colour_table > 0 && colour_table < palette.ncolors ? colour_table : palette.ncolors;
  out.paletted = true;
  out.palette.reserve(colours);
  for (int i = 0; i < colours; ++i) {
    const SDL_Color& c = palette.colors[i];
    out.palette.push_back(argb(0xFF, c.r, c.g, c.b));
  }
  Uint32 key = 0;
  if (SDL_GetColorKey(&surface, &key) == 0) out.transparent = int(key);

  if (SDL_LockSurface(&surface) != 0) return false;
  const std::size_t width = std::size_t(out.width), height = std::size_t(out.height);
  const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
  out.indices.resize(width * height);
  for (std::size_t y = 0; y < height; ++y)
    std::copy_n(pixels + y * std::size_t(surface.pitch), width, out.indices.begin() + y * width);
  SDL_UnlockSurface(&surface);
  return true;
}

// SDL turns a colour key into alpha 0 when it converts to a format with
// alpha, so a keyed true-colour file arrives see-through where it should.
bool read_true_colour(SDL_Surface& surface, DecodedPicture& out) {
  SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted || SDL_LockSurface(converted.get()) != 0) return false;
  const std::size_t width = std::size_t(out.width), height = std::size_t(out.height);
  const auto* pixels = static_cast<const std::uint8_t*>(converted->pixels);
  out.rgba.resize(width * height);
  for (std::size_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(pixels + y * std::size_t(converted->pitch));
    std::copy_n(row, width, out.rgba.begin() + y * width);
  }
  SDL_UnlockSurface(converted.get());
  return true;
}

}  // namespace

std::optional<PictureHeader> read_picture_header(std::span<const std::uint8_t> bytes) {
  if (starts_with(bytes, "GIF87a") || starts_with(bytes, "GIF89a")) return gif_header(bytes);
  if (starts_with(bytes, "\x89PNG\r\n\x1A\n")) return png_header(bytes);
  if (starts_with(bytes, "BM")) return bmp_header(bytes);
  return std::nullopt;
}

bool decode_picture_file(const std::string& file, DecodedPicture& out) {
  out = DecodedPicture{};
  const auto bytes = read_bounded(file);
  if (!bytes) return false;
  const auto header = read_picture_header(*bytes);
  if (!header || header->width > largest_picture_side || header->height > largest_picture_side)
    return false;
  const SurfacePtr surface = decode_surface(*bytes, header->format);
  if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > largest_picture_side ||
      surface->h > largest_picture_side)
    return false;
  out.width = surface->w;
  out.height = surface->h;

  // The loaders widen packed 1- and 4-bit pixels to one byte each; a packed
  // surface that still arrives is read as true colour.
  const bool paletted = surface->format->palette != nullptr && surface->format->BitsPerPixel == 8;
  const bool read = paletted ? read_paletted(*surface, header->colour_table, out)
                             : read_true_colour(*surface, out);
  if (!read) out = DecodedPicture{};
  return read;
}

}  // namespace platform
