/*
 * Reads the generated asset tree back for the asset tests: pictures through the game's own
 * decoder, packed colours split into channels, the nearest palette entry, and an Ogg Vorbis file's
 * first channel.
 */
#include "asset_files.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdlib>

#include "platform/decode/picture_files.h"

namespace assets_test {

std::string root() { return KORVALEN_ASSET_ROOT; }

int distance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Rgb rgb(platform::Colour colour) {
  // Red sits in bits 16-23, green in 8-15, blue in 0-7: 0xFF0000 gives {255, 0, 0}.
  return {int((colour >> 16) & 0xff), int((colour >> 8) & 0xff), int(colour & 0xff)};
}

platform::DecodedPicture picture(const std::string& relative_path) {
  platform::DecodedPicture decoded;
  EXPECT_TRUE(platform::decode_picture_file(root() + "/" + relative_path, decoded))
      << relative_path;
  return decoded;
}

int index_at(const platform::DecodedPicture& picture, int x, int y) {
  // Rows are stored one after another, `width` pixels each: (3, 2) in a 40-wide picture is entry
  // 83.
  return picture.indices[std::size_t(y) * picture.width + x];
}

Rgb colour_at(const platform::DecodedPicture& picture, int x, int y) {
  const std::size_t at = std::size_t(y) * picture.width + x;
  return rgb(picture.paletted ? picture.palette[picture.indices[at]] : picture.rgba[at]);
}

int nearest(const std::vector<platform::Colour>& palette, Rgb colour) {
  int best = 0;
  for (std::size_t i = 1; i < palette.size(); ++i)
    if (distance(rgb(palette[i]), colour) < distance(rgb(palette[best]), colour)) best = int(i);
  return best;
}

Sound ogg_sound(const std::string& relative_path) {
  Sound sound;
  OggVorbis_File file;
  if (ov_fopen((root() + "/" + relative_path).c_str(), &file) != 0) return sound;
  const vorbis_info* info = ov_info(&file, -1);
  sound.opened = true;
  sound.rate = int(info->rate);
  int section = 0;
  while (true) {
    float** channels = nullptr;
    const long count = ov_read_float(&file, &channels, 4096, &section);
    // Zero means the stream ended cleanly, a negative count a read error; only the clean end
    // leaves `opened` true.
    if (count <= 0) {
      sound.opened = count == 0;
      break;
    }
    sound.samples.insert(sound.samples.end(), channels[0], channels[0] + count);
  }
  ov_clear(&file);
  return sound;
}

}  // namespace assets_test
