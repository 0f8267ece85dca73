#include "platform/decode/picture_files.h"

#include <SDL.h>
#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/file_bytes.h"

namespace platform {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

Colour argb(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour(alpha) << 24 | Colour(red) << 16 | Colour(green) << 8 | blue;
}

std::uint32_t big_endian_32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | bytes[at + i];
  return value;
}

bool starts_with(std::span<const std::uint8_t> bytes, std::string_view magic) {
  return holds_at(bytes, 0, magic);
}

bool within_bounds(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= largest_picture_pixels &&
         height <= largest_picture_pixels && width * height <= largest_picture_pixels;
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
// so that no picture in it can claim a size unseen.
std::optional<PictureHeader> gif_header(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t extension = 0x21, picture = 0x2C, trailer = 0x3B;
  constexpr std::size_t screen_descriptor_end = 13, picture_descriptor_size = 10;
  if (bytes.size() < screen_descriptor_end) return std::nullopt;
  PictureHeader header{.format = PictureFormat::gif,
                       .width = std::int64_t(little_endian(bytes, 6, 2)),
                       .height = std::int64_t(little_endian(bytes, 8, 2))};
  bool picture_seen = false;
  std::size_t at = screen_descriptor_end + 3 * std::size_t(gif_colour_table_size(bytes[10]));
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

// GIF through giflib, which hands over the first picture's colour table as
// the file holds it. Only the first picture counts (a GIF may hold more), and
// its size was checked by the header walk before any pixel is decoded.
struct GifSource {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

int read_gif_bytes(GifFileType* gif, GifByteType* to, int count) {
  auto& source = *static_cast<GifSource*>(gif->UserData);
  if (count <= 0) return 0;
  const std::size_t given = std::min(std::size_t(count), source.bytes.size() - source.at);
  std::copy_n(source.bytes.begin() + std::ptrdiff_t(source.at), given, to);
  source.at += given;
  return int(given);  // fewer than asked for: giflib reports a read error
}

struct GifClose {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The extensions before the first picture: a graphics control block with a
// transparent colour names the picture's transparent index.
bool skip_gif_extension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
  GraphicsControlBlock control;
  if (code == GRAPHICS_EXT_FUNC_CODE && block &&
      DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK &&
      control.TransparentColor != NO_TRANSPARENT_COLOR)
    transparent = control.TransparentColor;
  while (block) {
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
  }
  return true;
}

bool read_gif_pixels(GifFileType* gif, DecodedPicture& out) {
  const GifImageDesc& image = gif->Image;
  if (!within_bounds(image.Width, image.Height)) return false;
  out.width = image.Width;
  out.height = image.Height;
  const ColorMapObject* map = image.ColorMap ? image.ColorMap : gif->SColorMap;
  for (int i = 0; map && i < map->ColorCount; ++i) {
    const GifColorType& c = map->Colors[i];
    out.palette.push_back(argb(0xFF, c.Red, c.Green, c.Blue));
  }
  const std::size_t width = std::size_t(out.width);
  out.indices.resize(width * std::size_t(out.height));
  // An interlaced picture sends every eighth row from row 0, then from row
  // 4, then every fourth from row 2, then every second from row 1.
  constexpr int interlaced_start[] = {0, 4, 2, 1}, interlaced_step[] = {8, 8, 4, 2};
  const int passes = image.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const int first = image.Interlace ? interlaced_start[pass] : 0;
    const int step = image.Interlace ? interlaced_step[pass] : 1;
    for (int y = first; y < out.height; y += step) {
      if (DGifGetLine(gif, &out.indices[std::size_t(y) * width], out.width) != GIF_OK) return false;
    }
  }
  out.paletted = true;
  return true;
}

bool decode_gif(std::span<const std::uint8_t> bytes, DecodedPicture& out) {
  GifSource source{bytes};
  int error = 0;
  const std::unique_ptr<GifFileType, GifClose> gif(DGifOpen(&source, read_gif_bytes, &error));
  if (!gif) return false;
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  while (DGifGetRecordType(gif.get(), &record) == GIF_OK) {
    if (record == IMAGE_DESC_RECORD_TYPE) {
      return DGifGetImageDesc(gif.get()) == GIF_OK && read_gif_pixels(gif.get(), out);
    }
    if (record != EXTENSION_RECORD_TYPE || !skip_gif_extension(gif.get(), out.transparent))
      return false;  // the trailer before any picture, or a broken block
  }
  return false;
}

// A palette whose transparency marks exactly one entry see-through and every
// other opaque stays paletted with that transparent index; any other
// transparency (partly see-through entries, several see-through ones) makes
// the picture true colour.
int single_transparent_entry(png_structp png, png_infop info, bool& only_one) {
  png_bytep alphas = nullptr;
  int count = 0;
  only_one = true;
  if (!png_get_tRNS(png, info, &alphas, &count, nullptr)) return -1;
  int transparent = -1;
  for (int i = 0; i < count && only_one; ++i) {
    if (alphas[i] == 0 && transparent < 0) {
      transparent = i;
    } else if (alphas[i] != 255) {
      only_one = false;
    }
  }
  return transparent;
}

// PNG through libpng's progressive reader, handed the whole file at once: it
// calls back with the header, each row and the end. It inflates the rows the
// picture needs and no more, where the sequential reader, once past the last
// row, inflates whatever compressed data follows (a few hundred kilobytes
// may hold gigabytes of zeros). A libpng error jumps back into decode_png
// past every frame between, so whatever has a destructor lives there,
// outside the jump.
struct PngRead {
  explicit PngRead(DecodedPicture& picture) : out(picture) {}
  DecodedPicture& out;
  std::vector<std::uint8_t> pixels;
  std::size_t row_bytes = 0;
  int last_pass = 0;  // 6 for an interlaced picture
  bool rows_done = false;
  bool ended = false;
};

PngRead& png_read_of(png_structp png) {
  return *static_cast<PngRead*>(png_get_progressive_ptr(png));
}

void png_on_header(png_structp png, png_infop info) {
  PngRead& read = png_read_of(png);
  DecodedPicture& out = read.out;
  if (!within_bounds(png_get_image_width(png, info), png_get_image_height(png, info)))
    png_error(png, "too large");
  out.width = int(png_get_image_width(png, info));
  out.height = int(png_get_image_height(png, info));
  const int colour_type = png_get_color_type(png, info);
  bool only_one = true;
  const int transparent =
      colour_type == PNG_COLOR_TYPE_PALETTE ? single_transparent_entry(png, info, only_one) : -1;
  out.paletted = colour_type == PNG_COLOR_TYPE_PALETTE && only_one;
  if (out.paletted) {
    png_set_packing(png);  // 1, 2 and 4 bits a pixel come as one byte each
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count; ++i)
      out.palette.push_back(argb(0xFF, colours[i].red, colours[i].green, colours[i].blue));
    out.transparent = transparent;
  } else {
    // Everything else becomes 8-bit RGBA, its transparency as alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  }
  read.last_pass = png_set_interlace_handling(png) - 1;
  png_read_update_info(png, info);

  read.row_bytes = png_get_rowbytes(png, info);
  if (read.row_bytes != std::size_t(out.width) * (out.paletted ? 1 : 4))
    png_error(png, "unexpected row size");
  read.pixels.resize(read.row_bytes * std::size_t(out.height));
}

// An interlaced picture comes in seven passes, each calling back for every
// row (with no new pixels for a row the pass leaves out); the picture is
// whole once the last pass has reached the last row.
void png_on_row(png_structp png, png_bytep row, png_uint_32 number, int pass) {
  PngRead& read = png_read_of(png);
  if (number >= png_uint_32(read.out.height)) png_error(png, "row out of the picture");
  png_progressive_combine_row(png, &read.pixels[number * read.row_bytes], row);
  if (pass == read.last_pass && number + 1 == png_uint_32(read.out.height)) read.rows_done = true;
}

void png_on_end(png_structp png, png_infop) { png_read_of(png).ended = true; }

// A refused file is no news: libpng's messages are not printed.
void png_refuse(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_say_nothing(png_structp, png_const_charp) {}

bool decode_png(std::span<const std::uint8_t> bytes, DecodedPicture& out) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_refuse, png_say_nothing);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  png_set_user_limits(png, largest_picture_pixels, largest_picture_pixels);
  // The game reads pixels, palette and transparency, nothing else: every
  // other chunk (text, gamma, times, private ones) is passed over unread, so
  // a compressed text chunk is never inflated. An unknown critical chunk is
  // still refused.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  PngRead read(out);
  png_set_progressive_read_fn(png, &read, png_on_header, png_on_row, png_on_end);
  volatile bool whole = false;  // volatile: set between the setjmp and a jump back to it
  if (setjmp(png_jmpbuf(png)) == 0) {
    // libpng only reads the bytes; its interface is not const.
    png_process_data(png, info, const_cast<png_bytep>(bytes.data()), bytes.size());
    // A file cut short just runs out, with rows or its end chunk missing.
    whole = read.rows_done && read.ended;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  if (!whole) return false;
  if (out.paletted) {
    out.indices = std::move(read.pixels);
    return true;
  }
  out.rgba.resize(read.pixels.size() / 4);
  for (std::size_t i = 0; i < out.rgba.size(); ++i) {
    const std::uint8_t* p = &read.pixels[4 * i];
    out.rgba[i] = argb(p[3], p[0], p[1], p[2]);
  }
  return true;
}

bool read_paletted(SDL_Surface& surface, DecodedPicture& out) {
  const SDL_Palette& palette = *surface.format->palette;
  out.paletted = true;
  out.palette.reserve(std::size_t(palette.ncolors));
  for (int i = 0; i < palette.ncolors; ++i) {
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

// BMP through SDL's own reader.
bool decode_bmp(std::span<const std::uint8_t> bytes, DecodedPicture& out) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!source) return false;
  const SurfacePtr surface(SDL_LoadBMP_RW(source, 0));
  SDL_RWclose(source);
  if (!surface || !within_bounds(surface->w, surface->h)) return false;
  out.width = surface->w;
  out.height = surface->h;
  // The loader widens packed 1- and 4-bit pixels to one byte each; a packed
  // surface that still arrives is read as true colour.
  const bool paletted = surface->format->palette != nullptr && surface->format->BitsPerPixel == 8;
  return paletted ? read_paletted(*surface, out) : read_true_colour(*surface, out);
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
  const auto bytes = read_bounded(file, largest_picture_file_bytes);
  if (!bytes) return false;
  const auto header = read_picture_header(*bytes);
  if (!header || !within_bounds(header->width, header->height)) return false;
  const bool read = header->format == PictureFormat::gif   ? decode_gif(*bytes, out)
                    : header->format == PictureFormat::png ? decode_png(*bytes, out)
                                                           : decode_bmp(*bytes, out);
  if (!read) out = DecodedPicture{};
  return read;
}

}  // namespace platform
