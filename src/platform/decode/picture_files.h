// Reading picture files (GIF, PNG, BMP) into a DecodedPicture, before any
// palette matching. Both backends read their pictures through this, so the
// game sees the same picture whether it plays in a window or headless. GIFs
// are read with giflib, PNGs with libpng, BMPs with SDL.
//
// A picture file is trusted for nothing: a damaged or hostile file is refused
// like an unreadable one (the game then reports "Invalid handle" where it
// uses it), never a crash. The size it claims is read from its header before
// a single pixel is decoded, and a picture of more than
// largest_picture_pixels is refused: a few bytes that claim to be 65535x65535
// must not make the decoder ask for gigabytes. A file larger than any picture
// within that bound can need is refused unread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/platform.h"

namespace platform {

// Four screens' worth of pixels (640x400, or any other shape of that area;
// the game's own pictures are at most one screen, 320x200). The game keeps
// every picture it has loaded, once for each palette it was matched to (the
// fighters' pictures once per stage): at this bound a tree in which every
// picture is as large as allowed keeps under two hundred megabytes of them,
// and a load takes at most a fraction of a second whatever its colours.
inline constexpr int largest_picture_pixels = 640 * 400;
// Four bytes a pixel (an uncompressed 32-bit BMP) and a megabyte for headers.
inline constexpr std::size_t largest_picture_file_bytes =
    std::size_t(largest_picture_pixels) * 4 + (std::size_t(1) << 20);

enum class PictureFormat { gif, png, bmp };

// What a picture file's header claims, read without decoding any pixel.
struct PictureHeader {
  PictureFormat format = PictureFormat::gif;
  // The largest width and height the file claims anywhere (for a GIF: its
  // logical screen and every picture in it); a BMP's negative height (a
  // top-down file) counts by its size.
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Reads the header of a GIF, PNG or BMP file. Nothing when the bytes are none
// of these, or when a header or (for a GIF) a block is cut short or malformed.
std::optional<PictureHeader> read_picture_header(std::span<const std::uint8_t> bytes);

// Decodes the file (of a GIF, its first picture). Paletted files (one byte
// per pixel) keep their pixel indices, their palette (as many colours as the
// file holds) and their transparent index; every other file comes as RGBA, a
// colour-keyed pixel becoming alpha 0. Of a PNG nothing else is taken: its
// text and other optional chunks are passed over uninflated, and compressed
// data past its last row is not inflated. False, with `out` left empty, when
// the file is missing, cannot be read whole as a GIF, PNG or BMP picture, or
// claims a size beyond the bounds above.
bool decode_picture_file(const std::string& file, DecodedPicture& out);

}  // namespace platform
