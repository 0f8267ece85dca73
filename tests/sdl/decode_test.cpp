// Picture decoding: small files written by the test itself, read back the way
// both backends read the game's pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/picture_files.h"

namespace {

using platform::Colour;
using platform::DecodedPicture;
using Bytes = std::vector<std::uint8_t>;

std::string temp_file(const std::string& name) {
  return (std::filesystem::path(testing::TempDir()) / name).string();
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
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a'};
  auto word = [&](int v) { gif.push_back(std::uint8_t(v)); gif.push_back(std::uint8_t(v >> 8)); };
  word(width);
  word(height);
  gif.insert(gif.end(), {0xF1, 0, 0});  // global table of 2^(1+1) = 4 colours
  for (Colour c : colours) gif.insert(gif.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
  gif.insert(gif.end(), {0x21, 0xF9, 4, 0x01, 0, 0, std::uint8_t(transparent), 0});
  gif.push_back(0x2C);
  word(0);
  word(0);
  word(width);
  word(height);
  gif.push_back(0);

  const int min_code_size = 2, code_bits = 3, clear = 4, end = 5;
  Bytes data;
  int bit = 0;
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
  gif.push_back(std::uint8_t(data.size()));  // one sub-block is enough here
  gif.insert(gif.end(), data.begin(), data.end());
  gif.insert(gif.end(), {0, 0x3B});
  return gif;
}

TEST(DecodePicture, GifKeepsIndicesPaletteAndTransparentIndex) {
  const std::vector<Colour> colours = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
  const Bytes pixels = {0, 1, 2, 3, 2, 1};
  const std::string file = temp_file("tiny.gif");
  write_file(file, tiny_gif(3, 2, colours, pixels, 2));

  DecodedPicture picture;
  ASSERT_TRUE(platform::decode_picture_file(file, picture));
  EXPECT_TRUE(picture.paletted);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.indices, pixels);
  EXPECT_EQ(picture.palette, colours);
  EXPECT_EQ(picture.transparent, 2);
  EXPECT_TRUE(picture.rgba.empty());
}

// An 8-bit picture of three colours written as PNG and as BMP: the indices
// and exactly the file's three colours come back.
TEST(DecodePicture, PalettedPngAndBmpKeepIndicesAndColourCount) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(surface, nullptr);
  const SDL_Color colours[3] = {{10, 20, 30, 255}, {200, 100, 50, 255}, {1, 2, 3, 255}};
  SDL_Palette* palette = SDL_AllocPalette(3);
  SDL_SetPaletteColors(palette, colours, 0, 3);
  SDL_SetSurfacePalette(surface, palette);
  SDL_FreePalette(palette);
  const Bytes indices = {2, 0, 1};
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
    EXPECT_EQ(picture.palette, (std::vector<Colour>{0xFF0A141E, 0xFFC86432, 0xFF010203})) << file;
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
  write_file(garbage, {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3});
  const std::string empty = temp_file("empty.png");
  write_file(empty, {});
  for (const std::string& file : {garbage, empty, temp_file("missing.bmp")}) {
    DecodedPicture picture;
    picture.width = 7;
    EXPECT_FALSE(platform::decode_picture_file(file, picture)) << file;
    EXPECT_EQ(picture.width, 0) << file;
    EXPECT_TRUE(picture.indices.empty() && picture.rgba.empty()) << file;
  }
}

}  // namespace
