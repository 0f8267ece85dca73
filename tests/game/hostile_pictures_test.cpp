// Pictures whose few bytes claim 65535x65535 pixels, in place of the game's
// own: the loading refuses them like an unreadable file, without decoding a
// pixel, and the game reports "Invalid handle" where it uses them and goes
// on, exactly as for a missing file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_files.h"
#include "model/assets.h"
#include "scenario.h"

namespace scenario {
namespace {

using test_support::Bytes;
using test_support::png_chunk;

// A GIF of one colour whose screen and picture claim 65535x65535, followed
// by a picture's worth of data that holds a single pixel.
Bytes enormous_gif() {
  return {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0,  // screen, 2 colours
          0, 0, 0, 255, 255, 255,                                            // colour table
          0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0,                       // the picture
          2, 2, 0x44, 0x01, 0,                                               // clear, 0, end
          0x3B};
}

// A grey PNG of 65535x65535 with correct checksums, so that nothing but its
// size stands in the way of decoding it; its data is an empty stream.
Bytes enormous_png() {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const Bytes& chunk : {png_chunk("IHDR", {0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 8, 0, 0, 0, 0}),
                             png_chunk("IDAT", {0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}),
                             png_chunk("IEND", {})})  // 8-bit grey
    png.insert(png.end(), chunk.begin(), chunk.end());
  return png;
}

// An 8-bit BMP of 65535x65535 with a colour table of two entries and no pixels.
Bytes enormous_bmp() {
  Bytes bmp(14 + 40 + 8, 0);
  auto put = [&bmp](std::size_t at, std::uint32_t value) {
    test_support::put_little_endian(bmp, at, value, 4);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put(2, std::uint32_t(bmp.size()));
  put(10, std::uint32_t(bmp.size()));  // where the pixels would start
  put(14, 40);
  put(18, 65535);
  put(22, 65535);
  put(26, 1 | 8 << 16);  // one plane, 8 bits a pixel
  put(46, 2);            // colours used
  return bmp;
}

// A copy of the asset tree in which one file holds other bytes.
class AssetsWith : public AssetCopy {
 public:
  AssetsWith(const std::string& relative, const Bytes& bytes) {
    test_support::write_file(file(relative), bytes);
  }
};

TEST(EnormousPicture, IsReportedAsAnInvalidHandleWhereTheGameUsesIt) {
  const struct {
    const char* format;
    Bytes bytes;
  } formats[] = {{"gif", enormous_gif()}, {"png", enormous_png()}, {"bmp", enormous_bmp()}};
  const struct {
    std::string file;
    Script script;
    const char* reached;  // a line that shows the game went on
  } places[] = {
      {assets::title, Script(to_main_menu()).after(100).end(), "screen main_menu"},
      {assets::stage_scene("plaine"), Script(to_two_player_fight()).after(100).end(), "frame 2 "},
      {std::string(assets::fighter_a_folder) + "marche1.gif",
       Script(to_two_player_fight()).after(100).end(), "frame 2 "},
  };
  for (const auto& format : formats) {
    for (const auto& place : places) {
      SCOPED_TRACE(std::string(format.format) + " as " + place.file);
      const AssetsWith hostile(place.file, format.bytes);
      const Played played = play(place.script, hostile.root());
      const auto& boxes = played.platform->error_boxes();
      ASSERT_FALSE(boxes.empty());
      for (const auto& box : boxes) {
        EXPECT_EQ(box.code, 258);
        EXPECT_EQ(box.text, "Invalid handle");
      }
      EXPECT_FALSE(played.lines(place.reached).empty());
      EXPECT_EQ(played.status, 0);
    }
  }
}

}  // namespace
}  // namespace scenario
