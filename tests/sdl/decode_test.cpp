// Picture decoding: small files written by the test itself, read back the way
// both backends read the game's pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../scratch_folder.h"
#include "platform/decode/picture_files.h"

namespace {

using platform::Colour;
using platform::DecodedPicture;
using Bytes = std::vector<std::uint8_t>;

// All tests in the process share one scratch folder, created on first use and removed when the
// program exits. A name written again replaces the earlier file.
std::string temp_file(const std::string& name) {
  static const test_support::ScratchFolder scratch("decode");
  return scratch / name;
}

void write_file(const std::string& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A GIF89a with a global colour table of 4 colours and a transparent index.
// The pixel data puts a clear code before every pixel, so every code keeps
// the first code width and no dictionary is needed to write it.
Bytes tiny_gif(int width, int height, const std::vector<Colour>& colours, const Bytes& pixels,
               int transparent) {
  // Logical screen descriptor, followed by the global colour table; callers pass exactly four
  // colours to fill it.
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a'};
  auto word = [&](int v) { gif.push_back(std::uint8_t(v)); gif.push_back(std::uint8_t(v >> 8)); };
  word(width);
  word(height);
  gif.insert(gif.end(), {0xF1, 0, 0});  // global table of 2^(1+1) = 4 colours
  for (Colour c : colours)
    gif.insert(gif.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
  // Graphic control extension: introducer, label, block size 4, a flags byte that marks a
  // transparent index, a zero delay, the index itself and the block terminator.
  gif.insert(gif.end(), {0x21, 0xF9, 4, 0x01, 0, 0, std::uint8_t(transparent), 0});
  // Image descriptor at the origin, covering the whole screen; its last byte of 0 means no local
  // table and no interlacing.
  gif.push_back(0x2C);
  word(0);
  word(0);
  word(width);
  word(height);
  gif.push_back(0);

  // A minimum code size of 2 makes the clear code 4 and the end code 5, with codes starting 3 bits
  // wide. Sending a clear before each pixel resets the dictionary, so the width never grows.
  const int min_code_size = 2, code_bits = 3, clear = 4, end = 5;
  Bytes data;
  int bit = 0;
  // Packs each code least significant bit first, starting a new byte at every 8-bit boundary. For
  // example, clear (4) then pixel 1 fill bits 0 to 5 of the first byte as 0x04 | 0x08 = 0x0C.
  auto put = [&](int code) {
    for (int i = 0; i < code_bits; ++i, ++bit) {
      if (bit % 8 == 0) data.push_back(0);
      data.back() |= std::uint8_t(((code >> i) & 1) << (bit % 8));
    }
  };
  for (std::uint8_t p : pixels) {
    put(clear);
    put(p);
  }
  put(end);
  gif.push_back(min_code_size);
  // The image data follows its minimum code size as length-prefixed sub-blocks.
  for (std::size_t at = 0; at < data.size(); at += 255) {  // sub-blocks of up to 255 bytes
    const std::size_t size = std::min<std::size_t>(255, data.size() - at);
    gif.push_back(std::uint8_t(size));
    gif.insert(gif.end(), data.begin() + at, data.begin() + at + size);
  }
  // A zero-length sub-block ends the data, and 0x3B ends the file.
  gif.insert(gif.end(), {0, 0x3B});
  return gif;
}

// Black, red, green and blue: the colours the tests use for both the GIF table and the PNG
// palette.
const std::vector<Colour> four_colours = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

TEST(DecodePicture, GifKeepsIndicesPaletteAndTransparentIndex) {
  const Bytes pixels = {0, 1, 2, 3, 2, 1};
  const std::string file = temp_file("tiny.gif");
  write_file(file, tiny_gif(3, 2, four_colours, pixels, 2));

  DecodedPicture picture;
  ASSERT_TRUE(platform::decode_picture_file(file, picture));
  EXPECT_TRUE(picture.paletted);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.indices, pixels);
  EXPECT_EQ(picture.palette, four_colours);
  EXPECT_EQ(picture.transparent, 2);
  // A paletted picture fills indices and palette and leaves rgba empty.
  EXPECT_TRUE(picture.rgba.empty());
}

// An 8-bit picture of three colours written as PNG and as BMP: the indices
// and exactly the file's three colours come back.
TEST(DecodePicture, PalettedPngAndBmpKeepIndicesAndColourCount) {
  // A 3x1 8-bit paletted surface whose palette has exactly three colours.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(surface, nullptr);
  const SDL_Color colours[3] = {{10, 20, 30, 255}, {200, 100, 50, 255}, {1, 2, 3, 255}};
  SDL_Palette* palette = SDL_AllocPalette(3);
  SDL_SetPaletteColors(palette, colours, 0, 3);
  SDL_SetSurfacePalette(surface, palette);
  // The surface keeps its own reference to the palette, so the test's reference is dropped here.
  SDL_FreePalette(palette);
  const Bytes indices = {2, 0, 1};
  // A single row, so the three indices are the first three bytes whatever the pitch.
  std::copy(indices.begin(), indices.end(), static_cast<Uint8*>(surface->pixels));
  const std::string png = temp_file("paletted.png"), bmp = temp_file("paletted.bmp");
  ASSERT_EQ(IMG_SavePNG(surface, png.c_str()), 0) << IMG_GetError();
  ASSERT_EQ(SDL_SaveBMP(surface, bmp.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(surface);

  for (const std::string& file : {png, bmp}) {
    DecodedPicture picture;
    ASSERT_TRUE(platform::decode_picture_file(file, picture)) << file;
    EXPECT_TRUE(picture.paletted) << file;
    EXPECT_EQ(picture.indices, indices) << file;
    // Each colour is opaque ARGB: {10, 20, 30} becomes 0xFF0A141E.
    EXPECT_EQ(picture.palette, (std::vector<Colour>{0xFF0A141E, 0xFFC86432, 0xFF010203})) << file;
    // -1 stands for no transparent index.
    EXPECT_EQ(picture.transparent, -1) << file;
  }
}

// A 2x1 true-colour surface written as a PNG with alpha and as a 24-bit BMP:
// both come back as RGBA, the PNG with its alpha, the BMP opaque.
TEST(DecodePicture, TrueColourPngAndBmpComeAsRgba) {
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(argb, nullptr);
  static_cast<Uint32*>(argb->pixels)[0] = 0x00123456;  // see-through
  static_cast<Uint32*>(argb->pixels)[1] = 0x80ABCDEF;  // half
  // Converting to 24-bit RGB drops the alpha for the BMP.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB24, 0);
  ASSERT_NE(rgb, nullptr);
  const std::string png = temp_file("alpha.png"), bmp = temp_file("rgb.bmp");
  ASSERT_EQ(IMG_SavePNG(argb, png.c_str()), 0) << IMG_GetError();
  ASSERT_EQ(SDL_SaveBMP(rgb, bmp.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(argb);
  SDL_FreeSurface(rgb);

  const struct {
    std::string file;
    std::vector<Colour> rgba;
  } cases[] = {{png, {0x00123456, 0x80ABCDEF}}, {bmp, {0xFF123456, 0xFFABCDEF}}};
  for (const auto& c : cases) {
    DecodedPicture picture;
    ASSERT_TRUE(platform::decode_picture_file(c.file, picture)) << c.file;
    EXPECT_FALSE(picture.paletted) << c.file;
    EXPECT_EQ(picture.width, 2) << c.file;
    EXPECT_EQ(picture.height, 1) << c.file;
    EXPECT_EQ(picture.rgba, c.rgba) << c.file;
    EXPECT_TRUE(picture.indices.empty()) << c.file;
  }
}

TEST(DecodePicture, UnreadableFilesFailAndLeaveNothing) {
  const std::string garbage = temp_file("garbage.gif");
  // Just the signature and three bytes, far too short for a screen descriptor.
  write_file(garbage, {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3});
  const std::string empty = temp_file("empty.png");
  write_file(empty, {});
  for (const std::string& file : {garbage, empty, temp_file("missing.bmp")}) {
    DecodedPicture picture;
    // Preset to a nonzero width, so the checks below show that a failed decode resets the picture.
    picture.width = 7;
    EXPECT_FALSE(platform::decode_picture_file(file, picture)) << file;
    EXPECT_EQ(picture.width, 0) << file;
    EXPECT_TRUE(picture.indices.empty() && picture.rgba.empty()) << file;
  }
}

// Headers written by hand: only the bytes the header reader looks at matter.
Bytes png_header_bytes(std::uint32_t width, std::uint32_t height) {
  // PNG signature, then the length (13) and type of the IHDR chunk. Width and height follow as
  // big-endian words; the CRC is left as zeros because only the size is read.
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(std::uint8_t(v >> shift));
  png.insert(png.end(), {8, 3, 0, 0, 0, 0, 0, 0, 0});  // depth, colour type, ..., CRC
  return png;
}

// A 14-byte file header followed by an info header whose claimed size is written at offset 14. The
// buffer is clamped to between 12 and 124 info bytes, so an impossible size leaves the file
// shorter than it claims: 0xFFFFFFFF gives 138 bytes, and 8 gives 26. A 12-byte header stores
// 16-bit width and height at 18 and 20; the others store 32-bit values at 18 and 22.
Bytes bmp_header_bytes(std::uint32_t info_size, std::int32_t width, std::int32_t height) {
  Bytes bmp = {'B', 'M'};
  bmp.resize(14 + std::clamp<std::uint32_t>(info_size, 12, 124));
  auto put = [&](std::size_t at, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) bmp[at + i] = std::uint8_t(v >> (8 * i));
  };
  put(14, info_size, 4);
  put(18, std::uint32_t(width), info_size == 12 ? 2 : 4);
  put(info_size == 12 ? 20 : 22, std::uint32_t(height), info_size == 12 ? 2 : 4);
  return bmp;
}

// Writes a little-endian 16-bit value at the offset, into a copy.
Bytes with_word(Bytes bytes, std::size_t at, int value) {
  bytes[at] = std::uint8_t(value);
  bytes[at + 1] = std::uint8_t(value >> 8);
  return bytes;
}

// Shortens a copy to the given size.
Bytes cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST(PictureHeader, ReadsTheLargestSizeAFileClaimsAndRefusesBrokenHeaders) {
  const Bytes gif = tiny_gif(3, 2, four_colours, {0, 1, 2, 3, 2, 1}, 2);
  // 6 signature bytes, 7 screen descriptor bytes, 4x3 colour table bytes and the 8-byte extension
  // put the descriptor at offset 33. Its width sits at +5 and its height at +7.
  constexpr std::size_t gif_descriptor = 13 + 12 + 8;  // after the colour table and the extension
  // A second picture, 5000 wide, after the first.
  Bytes two_pictures = cut(gif, gif.size() - 1);
  two_pictures.insert(two_pictures.end(),
                      {0x2C, 0, 0, 0, 0, 0x88, 0x13, 1, 0, 0, 2, 1, 0x44, 0, 0x3B});
  Bytes stray_byte = gif;
  // A zero byte where a block introducer is expected.
  stray_byte.insert(stray_byte.begin() + gif_descriptor, 0x00);

  using Size = std::optional<std::pair<std::int64_t, std::int64_t>>;
  // Sizes are 64-bit, so a PNG width of 2^32-1 fits, and so does the BMP height INT32_MIN, which
  // is read by its magnitude as 2147483648.
  const struct {
    const char* name;
    Bytes bytes;
    Size size;
  } cases[] = {
      {"gif", gif, {{3, 2}}},
      {"gif without its trailer", cut(gif, gif.size() - 1), {{3, 2}}},
      {"gif screen of 65535x65535",
       with_word(with_word(gif, 6, 65535), 8, 65535),
       {{65535, 65535}}},
      {"gif picture of 65535x65535",
       with_word(with_word(gif, gif_descriptor + 5, 65535), gif_descriptor + 7, 65535),
       {{65535, 65535}}},
      {"gif second picture 5000 wide", two_pictures, {{5000, 2}}},
      {"gif picture 0 wide", with_word(gif, gif_descriptor + 5, 0), std::nullopt},
      {"gif cut in its screen", cut(gif, 12), std::nullopt},
      {"gif cut in its colour table", cut(gif, 20), std::nullopt},
      {"gif cut in its descriptor", cut(gif, gif_descriptor + 6), std::nullopt},
      {"gif cut in its data", cut(gif, gif.size() - 2), std::nullopt},
      {"gif with a stray byte between blocks", stray_byte, std::nullopt},
      {"gif with no picture",
       {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B},
       std::nullopt},
      {"png", png_header_bytes(320, 200), {{320, 200}}},
      {"png of 2^32-1 x 1", png_header_bytes(0xFFFFFFFF, 1), {{0xFFFFFFFF, 1}}},
      {"png 0 high", png_header_bytes(320, 0), std::nullopt},
      {"png cut in its IHDR", cut(png_header_bytes(320, 200), 32), std::nullopt},
      {"png whose first chunk is no IHDR", with_word(png_header_bytes(320, 200), 12, 'X'),
       std::nullopt},
      {"bmp", bmp_header_bytes(40, 320, 200), {{320, 200}}},
      {"bmp top down", bmp_header_bytes(40, 320, -200), {{320, 200}}},
      {"bmp of the lowest height", bmp_header_bytes(40, 1, INT32_MIN), {{1, 2147483648}}},
      {"bmp with a 124-byte header", bmp_header_bytes(124, 65535, 65535), {{65535, 65535}}},
      {"bmp with a 12-byte header", bmp_header_bytes(12, 65535, 65535), {{65535, 65535}}},
      {"bmp of negative width", bmp_header_bytes(40, -5, 5), std::nullopt},
      {"bmp 0 high", bmp_header_bytes(40, 5, 0), std::nullopt},
      {"bmp cut in its info header", cut(bmp_header_bytes(40, 5, 5), 30), std::nullopt},
      {"bmp whose info header is larger than the file", bmp_header_bytes(0xFFFFFFFF, 5, 5),
       std::nullopt},
      {"bmp with an 8-byte info header", bmp_header_bytes(8, 5, 5), std::nullopt},
      {"empty", {}, std::nullopt},
      {"no picture format",
       {'J', 'F', 'I', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto header = platform::read_picture_header(c.bytes);
    // A refused header and an accepted one must match the case exactly; the size is compared only
    // when one was read.
    ASSERT_EQ(header.has_value(), c.size.has_value());
    if (!header) continue;
    EXPECT_EQ(header->width, c.size->first);
    EXPECT_EQ(header->height, c.size->second);
  }
}

// Real files of every format, at the largest area in three shapes, and one
// row or column more.
TEST(DecodePicture, AcceptsTheLargestAreaAndRefusesMore) {
  // The bound is 256000 pixels. 640x400, 64000x4 and 4x64000 meet it exactly. One more column or
  // row gives 256400 or 320000 and is refused.
  static_assert(platform::largest_picture_pixels == 640 * 400);
  const struct {
    int width, height;
    bool decoded;
  } sizes[] = {{640, 400, true},  {64000, 4, true},  {4, 64000, true},
               {641, 400, false}, {64000, 5, false}, {5, 64000, false}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const int area = size.width * size.height;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(surface, nullptr);
    const std::string gif = temp_file("side.gif"), png = temp_file("side.png"),
                      bmp = temp_file("side.bmp");
    // The GIF is written by hand with every pixel set to index 1. The PNG and BMP are saved from
    // the surface as it was created.
    write_file(gif,
               tiny_gif(size.width, size.height, four_colours, Bytes(std::size_t(area), 1), 0));
    ASSERT_EQ(IMG_SavePNG(surface, png.c_str()), 0) << IMG_GetError();
    ASSERT_EQ(SDL_SaveBMP(surface, bmp.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
    for (const std::string& file : {gif, png, bmp}) {
      DecodedPicture picture;
      EXPECT_EQ(platform::decode_picture_file(file, picture), size.decoded) << file;
      // A refused picture leaves no indices behind.
      EXPECT_EQ(picture.indices.size(), size.decoded ? std::size_t(area) : 0u) << file;
    }
  }
}

// The game's own pictures read exactly as SDL_image reads them, which read
// them before giflib and libpng did: the same indices, colours and
// transparent index, so every screen the game shows stays as it was.
TEST(DecodePicture, ShippedPicturesReadAsSdlImageReadsThem) {
  // Every GIF, PNG and BMP under the asset root must decode as paletted and agree with SDL_image
  // in size, palette, transparent index and indices.
  int compared = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KORVALEN_ASSET_ROOT)) {
    const std::string file = entry.path().string(), extension = entry.path().extension();
    if (extension != ".gif" && extension != ".png" && extension != ".bmp") continue;
    if (entry.path().filename() == "contact-sheet.png") continue;  // a review sheet, not the game's
    SCOPED_TRACE(file);
    DecodedPicture ours;
    ASSERT_TRUE(platform::decode_picture_file(file, ours));
    SDL_Surface* theirs = IMG_Load(file.c_str());
    ASSERT_NE(theirs, nullptr);
    ASSERT_EQ(ours.width, theirs->w);
    ASSERT_EQ(ours.height, theirs->h);
    ASSERT_TRUE(ours.paletted && theirs->format->BitsPerPixel == 8);
    const SDL_Palette& palette = *theirs->format->palette;
    // SDL_image's palette may hold more entries than the file defines, so only the decoder's own
    // entries are compared.
    ASSERT_LE(int(ours.palette.size()), palette.ncolors);
    for (std::size_t i = 0; i < ours.palette.size(); ++i) {
      const SDL_Color& c = palette.colors[i];
      EXPECT_EQ(ours.palette[i], 0xFF000000u | Colour(c.r) << 16 | Colour(c.g) << 8 | c.b) << i;
    }
    Uint32 key = 0;
    // SDL_GetColorKey returns 0 only when a colour key is set. The key is then the expected
    // transparent index; otherwise -1 is expected.
    EXPECT_EQ(ours.transparent, SDL_GetColorKey(theirs, &key) == 0 ? int(key) : -1);
    for (int y = 0; y < ours.height; ++y) {
      // SDL rows can be padded, so each row starts at its pitch, while the decoder's rows are
      // exactly width bytes apart.
      const auto* row = static_cast<const std::uint8_t*>(theirs->pixels) + y * theirs->pitch;
      ASSERT_TRUE(std::equal(row, row + ours.width, ours.indices.begin() + y * ours.width)) << y;
    }
    SDL_FreeSurface(theirs);
    ++compared;
  }
  // Requiring more than 100 files keeps a wrong or empty asset root from passing with nothing
  // compared.
  EXPECT_GT(compared, 100);
}

// Pixels 0-3 in a pattern no two rows share.
Bytes pattern(int width, int height) {
  Bytes indices;
  // For example, a width of 3 gives rows 0, 3, 2 and then 2, 1, 0.
  for (int i = 0; i < width * height; ++i) indices.push_back(std::uint8_t((i * 7 + i / width) % 4));
  return indices;
}

// A paletted PNG written chunk by chunk, so that a test can put into it what
// an encoder would not: text chunks, compressed data past the last row, a
// chunk of its own. Its 8-bit rows are compressed together with `after_rows`,
// plain or in the seven passes of an interlaced picture.
struct PngParts {
  // By default the rows are written plain, with nothing compressed after them.
  PngParts(int columns, int rows, bool adam7 = false)
      : width(columns), height(rows), indices(pattern(columns, rows)), interlaced(adam7) {}
  int width, height;
  Bytes indices;
  bool interlaced;
  Bytes after_rows;
};

void put_big_endian(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(value >> shift));
}

// A chunk is its length, its type, its data and a CRC. The CRC covers the type and data but not
// the length, hence the 4-byte offset.
Bytes png_chunk(const std::string& type, const Bytes& data) {
  Bytes chunk;
  chunk.reserve(12 + data.size());
  put_big_endian(chunk, std::uint32_t(data.size()));
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), data.begin(), data.end());
  put_big_endian(chunk, std::uint32_t(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4))));
  return chunk;
}

// compress writes a zlib stream, the form the picture data takes. The size starts at the
// worst-case bound and comes back as the bytes actually written.
Bytes deflated(const Bytes& raw) {
  uLongf size = compressBound(uLong(raw.size()));
  Bytes packed(size);
  EXPECT_EQ(compress(packed.data(), &size, raw.data(), uLong(raw.size())), Z_OK);
  packed.resize(size);
  return packed;
}

// Each Adam7 pass is given as start row, start column, row step and column step. Every row sent
// begins with filter byte 0 and holds that pass's pixels from the row. For 1x1, only the first
// pass has a pixel: the second is skipped by its column, and the rest have no row or no column to
// send.
Bytes png_rows(const PngParts& png) {
  struct Pass {
    int row, column, row_step, column_step;
  };
  const std::vector<Pass> passes =
      png.interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4}, {0, 2, 4, 4},
                                         {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1}}
                     : std::vector<Pass>{{0, 0, 1, 1}};
  Bytes rows;
  for (const Pass& pass : passes) {
    if (pass.column >= png.width) continue;  // a pass with no pixel sends no row
    for (int y = pass.row; y < png.height; y += pass.row_step) {
      rows.push_back(0);  // no filter
      for (int x = pass.column; x < png.width; x += pass.column_step)
        rows.push_back(png.indices[std::size_t(y * png.width + x)]);
    }
  }
  // Extra bytes go into the same stream as the rows, so the decoder finds them after the last row.
  rows.insert(rows.end(), png.after_rows.begin(), png.after_rows.end());
  return rows;
}

Bytes png_header_chunk(const PngParts& png) {
  Bytes header;
  put_big_endian(header, std::uint32_t(png.width));
  put_big_endian(header, std::uint32_t(png.height));
  // Bit depth 8, colour type 3 (paletted), compression and filter method 0, then the interlace
  // flag.
  header.insert(header.end(), {8, 3, 0, 0, std::uint8_t(png.interlaced)});  // 8-bit paletted
  return png_chunk("IHDR", header);
}

Bytes joined(const std::vector<Bytes>& parts) {
  // Every file begins with the 8-byte PNG signature.
  Bytes all = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes text_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The same four colours as four_colours, written as RGB triplets.
const Bytes four_colour_palette = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};

// A picture with text chunks (plain and compressed, megabytes of text once
// inflated), a chunk of its maker's own, and megabytes of compressed zero
// rows past its last row: the game wants none of it, and reads its pixels.
TEST(DecodePicture, PngReadsItsRowsAndPassesOverTextAndDataPastThem) {
  PngParts parts(5, 3);
  // 4 MiB of zeros after the last row.
  parts.after_rows = Bytes(4 << 20, 0);
  // The zTXt keyword, its NUL terminator and compression method 0, followed by the compressed
  // text.
  Bytes compressed_text = text_bytes(std::string("Comment\0\0", 9));  // keyword, method 0
  const Bytes text = deflated(Bytes(4 << 20, 'a'));
  compressed_text.insert(compressed_text.end(), text.begin(), text.end());
  const Bytes data = deflated(png_rows(parts));
  // The tRNS entries give index 2 alpha 0, and the transparent index read back is 2. The picture
  // data is split across two IDAT chunks after 10 bytes, and a second zTXt follows them.
  const Bytes png = joined(
      {png_header_chunk(parts), png_chunk("tEXt", text_bytes(std::string("Title\0duel", 10))),
       png_chunk("zTXt", compressed_text), png_chunk("prVt", {1, 2, 3}),
       png_chunk("PLTE", four_colour_palette), png_chunk("tRNS", {255, 255, 0}),
       png_chunk("IDAT", Bytes(data.begin(), data.begin() + 10)),
       png_chunk("IDAT", Bytes(data.begin() + 10, data.end())), png_chunk("zTXt", compressed_text),
       png_chunk("IEND", {})});
  const std::string file = temp_file("texts.png");
  write_file(file, png);

  DecodedPicture picture;
  ASSERT_TRUE(platform::decode_picture_file(file, picture));
  EXPECT_TRUE(picture.paletted);
  EXPECT_EQ(picture.width, 5);
  EXPECT_EQ(picture.height, 3);
  EXPECT_EQ(picture.indices, parts.indices);
  EXPECT_EQ(picture.palette, four_colours);
  EXPECT_EQ(picture.transparent, 2);
}

// Every row of an interlaced picture, whatever its shape, arrives where a
// plain one puts it, the smallest shapes leaving passes empty.
TEST(DecodePicture, InterlacedPngReadsAsAPlainOne) {
  // From 1x1, where six of the seven passes are empty, up to shapes that fill every pass and leave
  // partial blocks.
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{
           {1, 1}, {1, 2}, {2, 1}, {3, 5}, {5, 3}, {8, 8}, {9, 9}, {13, 4}, {4, 17}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const PngParts parts(width, height, true);
    const std::string file = temp_file("interlaced.png");
    write_file(file, joined({png_header_chunk(parts), png_chunk("PLTE", four_colour_palette),
                             png_chunk("IDAT", deflated(png_rows(parts))), png_chunk("IEND", {})}));
    DecodedPicture picture;
    ASSERT_TRUE(platform::decode_picture_file(file, picture));
    EXPECT_EQ(picture.indices, parts.indices);
  }
}

// What the reader still refuses: a chunk it must understand and does not,
// rows missing, a damaged chunk of the picture, a file that stops early.
TEST(DecodePicture, PngRefusesMissingRowsDamageAndUnknownCriticalChunks) {
  // Each round first decodes the whole file, so each refusal comes from its one change alone. The
  // same picture, filled by that decode, is reused so an empty indices list shows a refusal clears
  // it.
  for (const bool interlaced : {false, true}) {
    const PngParts parts(9, 6, interlaced);
    const Bytes header = png_header_chunk(parts), palette = png_chunk("PLTE", four_colour_palette),
                end = png_chunk("IEND", {});
    const Bytes rows = png_rows(parts);
    const Bytes data = png_chunk("IDAT", deflated(rows));
    Bytes damaged_data = data;
    // Flipping the lowest bit of the chunk's last byte, which is part of its CRC.
    damaged_data[damaged_data.size() - 1] ^= 1;  // its CRC
    const Bytes whole = joined({header, palette, data, end});
    const struct {
      const char* name;
      Bytes png;
    } cases[] = {
        {"an unknown critical chunk", joined({header, png_chunk("CRIT", {1}), palette, data, end})},
        {"the stream ends a row early",
         joined({header, palette, png_chunk("IDAT", deflated(Bytes(rows.begin(), rows.end() - 10))),
                 end})},
        {"a picture chunk with a wrong CRC", joined({header, palette, damaged_data, end})},
        {"no picture chunk", joined({header, palette, end})},
        {"cut before its end chunk", cut(whole, whole.size() - end.size())},
        {"cut inside its rows", cut(whole, whole.size() - end.size() - 20)},
    };
    DecodedPicture picture;
    write_file(temp_file("whole.png"), whole);
    ASSERT_TRUE(platform::decode_picture_file(temp_file("whole.png"), picture));
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (interlaced ? ", interlaced" : ""));
      const std::string file = temp_file("refused.png");
      write_file(file, c.png);
      EXPECT_FALSE(platform::decode_picture_file(file, picture));
      EXPECT_TRUE(picture.indices.empty());
    }
  }
}

}  // namespace
