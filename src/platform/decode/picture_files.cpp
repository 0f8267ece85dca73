#include "platform/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <memory>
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

// SDL_image hands a GIF over with a palette of 256 entries whatever its
// colour table holds, so the table's own size is read from the file: the
// first picture's local table if it has one, else the global table. 0 when
// the file is no GIF.
int gif_colour_count(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  auto table_size = [](unsigned char flags) { return flags & 0x80 ? 2 << (flags & 0x07) : 0; };
  if (bytes.size() < 13 || bytes[0] != 'G' || bytes[1] != 'I' || bytes[2] != 'F') return 0;
  const int global = table_size(bytes[10]);
  std::size_t at = 13 + 3 * std::size_t(global);
  while (at < bytes.size()) {
    if (bytes[at] == 0x2C) {  // the first picture's descriptor
      if (at + 9 >= bytes.size()) return global;
      const int local = table_size(bytes[at + 9]);
      return local > 0 ? local : global;
    }
    if (bytes[at] != 0x21 || at + 2 >= bytes.size()) return global;
    at += 2;  // an extension: introducer and label, then sub-blocks up to an empty one
    while (at < bytes.size() && bytes[at] != 0) at += 1 + std::size_t(bytes[at]);
    ++at;
  }
  return global;
}

bool read_paletted(SDL_Surface& surface, const std::string& file, DecodedPicture& out) {
  const SDL_Palette& palette = *surface.format->palette;
  const int gif_colours = gif_colour_count(file);
  const int colours = gif_colours > 0 && gif_colours < palette.ncolors ? gif_colours : palette.ncolors;
  out.paletted = true;
  out.palette.reserve(colours);
  for (int i = 0; i < colours; ++i) {
    const SDL_Color& c = palette.colors[i];
    out.palette.push_back(argb(0xFF, c.r, c.g, c.b));
  }
  Uint32 key = 0;
  if (SDL_GetColorKey(&surface, &key) == 0) out.transparent = int(key);

  if (SDL_LockSurface(&surface) != 0) return false;
  out.indices.resize(std::size_t(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.indices[std::size_t(y) * out.width + x] =
          static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
  SDL_UnlockSurface(&surface);
  return true;
}

// SDL turns a colour key into alpha 0 when it converts to a format with
// alpha, so a keyed true-colour file arrives see-through where it should.
bool read_true_colour(SDL_Surface& surface, DecodedPicture& out) {
  SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted || SDL_LockSurface(converted.get()) != 0) return false;
  out.rgba.resize(std::size_t(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch);
    for (int x = 0; x < out.width; ++x) out.rgba[std::size_t(y) * out.width + x] = row[x];
  }
  SDL_UnlockSurface(converted.get());
  return true;
}

}  // namespace

bool decode_picture_file(const std::string& file, DecodedPicture& out) {
  out = DecodedPicture{};
  SurfacePtr surface(IMG_Load(file.c_str()));
  if (!surface || surface->w <= 0 || surface->h <= 0) return false;
  out.width = surface->w;
  out.height = surface->h;

  // The loaders widen packed 1- and 4-bit pixels to one byte each; a packed
  // surface that still arrives is read as true colour.
  const bool paletted = surface->format->palette != nullptr && surface->format->BitsPerPixel == 8;
  const bool read = paletted ? read_paletted(*surface, file, out) : read_true_colour(*surface, out);
  if (!read) out = DecodedPicture{};
  return read;
}

}  // namespace platform
