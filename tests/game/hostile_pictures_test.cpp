// Pictures whose few bytes claim 65535x65535 pixels, in place of the game's
// own: the loading refuses them like an unreadable file, without decoding a
// pixel, and the game reports "Invalid handle" where it uses them and goes
// on, exactly as for a missing file.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/assets.h"
#include "scenario.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A GIF of one colour whose screen and picture claim 65535x65535, followed
// by a picture's worth of data that holds a single pixel.
Bytes enormous_gif() {
  return {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0,  // screen, 2 colours
          0, 0, 0, 255, 255, 255,                                            // colour table
          0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0,                       // the picture
          2, 2, 0x44, 0x01, 0,                                               // clear, 0, end
          0x3B};
}

std::uint32_t crc32(const Bytes& bytes, std::size_t from) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

void put_big_endian(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(value >> shift));
}

// A grey PNG of 65535x65535 with correct checksums, so that nothing but its
// size stands in the way of decoding it; its data is an empty stream.
Bytes enormous_png() {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto chunk = [&png](const char* type, const Bytes& data) {
    put_big_endian(png, std::uint32_t(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put_big_endian(png, crc32(png, start));
  };
  chunk("IHDR", {0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 8, 0, 0, 0, 0});  // 8-bit grey
  chunk("IDAT", {0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
  chunk("IEND", {});
  return png;
}

// An 8-bit BMP of 65535x65535 with a colour table of two entries and no pixels.
Bytes enormous_bmp() {
  Bytes bmp(14 + 40 + 8, 0);
  auto put = [&bmp](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = std::uint8_t(value >> (8 * i));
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
class AssetsWith {
 public:
  AssetsWith(const std::string& file, const Bytes& bytes)
      : root_(fs::temp_directory_path() / ("korvalen-hostile-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(asset_root()) / "PC", root_ / "PC", fs::copy_options::recursive);
    std::ofstream(root_ / file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  ~AssetsWith() { fs::remove_all(root_); }
  std::string root() const { return root_.string(); }

 private:
  fs::path root_;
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
