// The game's sound reader and the window backend's loading, on damaged and
// hostile files made here: what a file claims never sets what it costs, the
// decoders survive what a hostile user can write, and the headless backend
// refuses exactly what the window backend refuses.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../damage.h"
#include "../scratch_folder.h"
#include "../test_files.h"
#include "platform/sdl/sound.h"
#include "platform/sound_files/decoder_memory.h"
#include "platform/sound_files/sound_files.h"
#include "sound_io.h"

namespace {

namespace fs = std::filesystem;
using test_support::Bytes;
using test_support::pcm16_mono;
using test_support::put_little_endian;
using test_support::read_bytes;
using test_support::wav;
using test_support::WavFormat;
using test_support::write_file;

Bytes shipped(const std::string& name) {
  return read_bytes(fs::path(KORVALEN_ASSET_ROOT) / "PC" / "sound" / name);
}

Bytes joined(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Silence of that many seconds, encoded as the generator encodes the game's sounds.
Bytes silence_ogg(const fs::path& folder, double seconds) {
  assetgen::sound::write_ogg(folder.string(), "silence.ogg", assetgen::sound::silence(seconds));
  return read_bytes(folder / "silence.ogg");
}

// An Ogg file with its identification header's rate and its last page's
// granule position changed, the CRCs put right.
Bytes forged(Bytes ogg, std::optional<std::uint32_t> rate, std::uint64_t last_granule) {
  const auto pages = test_support::ogg_pages(ogg);
  if (rate) put_little_endian(ogg, pages[0].at + 28 + 12, *rate, 4);
  put_little_endian(ogg, pages.back().at + 6, last_granule, 8);
  test_support::fix_crcs(ogg);
  return ogg;
}

// An Ogg file whose comment header names a vendor of that many bytes: the
// decoder takes a block that large for the name before it finds the bytes
// missing, then reads on.
Bytes with_vendor_length(Bytes ogg, std::uint32_t length) {
  const auto comment_page = test_support::ogg_pages(ogg)[1];
  const std::size_t packet = comment_page.at + 27 + ogg[comment_page.at + 26];
  put_little_endian(ogg, packet + 7, length, 4);  // after the packet type and "vorbis"
  test_support::fix_crcs(ogg);
  return ogg;
}

// A forged last page of 27 bytes: "OggS", version 0, last page, granule 1.
Bytes with_forged_page(Bytes ogg) {
  Bytes page(27, 0);
  put_little_endian(page, 0, 0x5367674F, 4);  // "OggS"
  page[5] = 4;
  page[6] = 1;
  return joined(ogg, page);
}

constexpr WavFormat pcm8_mono_1000{1, 1, 1000, 8}, pcm32_8_channels{1, 8, 22050, 32};

class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override { open_mixer(platform::sdl::mixer_rate, AUDIO_S16SYS, 2); }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  void open_mixer(int rate, Uint16 format, int channels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(rate, format, channels, 1024), 0) << SDL_GetError();
  }

  // Reads the file both ways: the frames the shared reader decodes (nothing
  // when it refuses), after checking that the headless verdict and the
  // window backend's agree with it and that what the mixer gets is bounded.
  std::optional<std::uint64_t> frames_read(const Bytes& bytes) {
    const std::string file = (folder.path() / "sound").string();
    write_file(file, bytes);
    const auto sound = platform::decode_sound_file(file);
    EXPECT_EQ(platform::sound_file_playable(file), sound.has_value());
    Mix_Chunk* chunk = platform::sdl::load_sound(file);
    EXPECT_EQ(chunk != nullptr, sound.has_value());
    if (chunk) {
      int rate = 0, channels = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&rate, &format, &channels);
      const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
      EXPECT_LE(chunk->alen, platform::sdl::largest_mixed_sound_bytes(rate, frame_bytes));
      Mix_FreeChunk(chunk);
    }
    if (!sound) return std::nullopt;
    return sound->samples.size() / std::size_t(sound->channels);
  }

  test_support::ScratchFolder folder{"sound-files"};
};

TEST_F(SoundFiles, DamagedAndHostileFilesAreRefusedOrReadForWhatTheyDecodeTo) {
  const Bytes minute = silence_ogg(folder.path(), 60), four_minutes = silence_ogg(folder.path(), 240);
  Bytes setup_byte = shipped("tombe.ogg");  // the byte that took libvorbis to a division by zero
  setup_byte[594] = 0xFF;
  test_support::fix_crcs(setup_byte);
  const struct {
    const char* name;
    Bytes bytes;
    std::optional<std::uint64_t> frames;
    double within = 0;  // frames either way
  } cases[] = {
      {"a shipped effect", shipped("tombe.ogg"), 11025},
      {"the shipped silent WAV", shipped("rien.wav"), 2205},
      {"a setup header byte changed", setup_byte, std::nullopt},
      {"the theme at 2205 Hz, its last granule 1: five minutes", forged(shipped("theme.ogg"), 2205, 1),
       std::nullopt},
      {"four minutes of silence, its last granule 1", forged(four_minutes, {}, 1), std::nullopt},
      {"four minutes with a forged page appended", with_forged_page(four_minutes), std::nullopt},
      {"a minute with a forged page appended", with_forged_page(minute), std::nullopt},
      // The end is cut by a block or two, not read as one frame.
      {"a minute with its last granule forged", forged(minute, {}, 1), 60 * 22050, 4096},
      {"a minute chained with an effect", joined(minute, shipped("tombe.ogg")), std::nullopt},
      {"a vendor name of 1 MB, within the decoder's memory",
       with_vendor_length(shipped("tombe.ogg"), 1 << 20), 11025},
      {"a vendor name of 3 MB, past the decoder's memory",
       with_vendor_length(shipped("tombe.ogg"), 3 << 20), std::nullopt},
      {"two fmt chunks: the first is read", wav({pcm8_mono_1000, pcm32_8_channels}, 12174, 12174),
       12174},
      {"two fmt chunks and 1 MB: 17 minutes at the first",
       wav({pcm8_mono_1000, pcm32_8_channels}, 1 << 20, 1 << 20), std::nullopt},
      {"data claiming 4 GiB holds 100 bytes", wav({pcm16_mono}, 0xFFFFFFFF, 100), 50},
      {"no fmt chunk", wav({}, 100, 100), std::nullopt},
      {"24-bit samples", wav({{1, 1, 22050, 24}}, 99, 99), std::nullopt},
      {"three channels", wav({{1, 3, 22050, 16}}, 96, 96), std::nullopt},
      {"floating point samples", wav({{3, 1, 22050, 32}}, 96, 96), std::nullopt},
      {"6 KB at 1 Hz: 100 minutes", wav({{1, 1, 1, 8}}, 6000, 6000), std::nullopt},
      {"no samples", wav({pcm16_mono}, 0, 0), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto frames = frames_read(c.bytes);
    ASSERT_EQ(frames.has_value(), c.frames.has_value());
    if (frames) {
      EXPECT_NEAR(double(*frames), double(*c.frames), c.within);
    }
  }
}

// Three minutes at CD quality are read, header and all, and a frame more is
// not; the file bound leaves room beside the samples for the header and for
// notes, and a byte past it is refused whatever the samples are.
TEST_F(SoundFiles, ThreeMinutesAtCdQualityAreReadHeaderAndAll) {
  static constexpr WavFormat cd{1, 2, 44100, 16};
  constexpr std::uint32_t three_minutes = 180 * cd.rate, a_second = cd.rate, frame_bytes = 4;
  const auto cd_wav = [](std::uint32_t frames) {
    return wav({cd}, frames * frame_bytes, frames * frame_bytes);
  };
  // The WAV with a chunk of notes after its samples, making it `size` bytes.
  const auto with_notes = [](Bytes wav, std::size_t size) {
    const std::size_t at = wav.size();
    wav.resize(size, ' ');
    put_little_endian(wav, at, 0x5453494C, 4);  // "LIST"
    put_little_endian(wav, at + 4, size - at - 8, 4);
    put_little_endian(wav, 4, size - 8, 4);
    return wav;
  };
  constexpr std::size_t bound = platform::largest_sound_file_bytes;
  const struct {
    const char* name;
    std::function<Bytes()> bytes;  // made as the case is read: each is some 32 MB
    std::optional<std::uint64_t> frames;
  } cases[] = {
      {"three minutes", [&] { return cd_wav(three_minutes); }, three_minutes},
      {"a frame more", [&] { return cd_wav(three_minutes + 1); }, std::nullopt},
      {"a second, notes to the bound", [&] { return with_notes(cd_wav(a_second), bound); },
       a_second},
      {"a second, notes a byte past the bound",
       [&] { return with_notes(cd_wav(a_second), bound + 1); }, std::nullopt},
  };
  // Read by the shared reader alone, which holds the bounds: at 32 MB a
  // case, reading each through the window backend too is slow under the
  // sanitizers.
  const std::string file = (folder.path() / "sound").string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(file, c.bytes());
    const auto sound = platform::decode_sound_file(file);
    ASSERT_EQ(sound.has_value(), c.frames.has_value());
    if (sound) {
      EXPECT_EQ(sound->samples.size() / 2, *c.frames);
    }
  }
}

// The mixer need not open at the rate and format asked for: the bound is
// three minutes at the rate it really opened, whatever the file's.
TEST_F(SoundFiles, TheBoundHoldsForTheFormatTheMixerReallyOpened) {
  TearDown();
  open_mixer(44100, AUDIO_F32SYS, 1);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  ASSERT_EQ(rate, 44100);
  constexpr std::uint32_t slow = 11025, three_minutes = 180 * slow;
  EXPECT_EQ(frames_read(wav({{1, 1, slow, 8}}, three_minutes, three_minutes)), three_minutes);
  EXPECT_EQ(frames_read(wav({{1, 1, slow, 8}}, three_minutes + 1, three_minutes + 1)), std::nullopt);

  write_file(folder.path() / "theme.ogg", shipped("theme.ogg"));
  Mix_Chunk* theme = platform::sdl::load_sound((folder.path() / "theme.ogg").string());
  ASSERT_NE(theme, nullptr);
  const auto decoded = platform::decode_sound_file((folder.path() / "theme.ogg").string());
  const double seconds = double(decoded->samples.size()) / decoded->rate;
  EXPECT_NEAR(theme->alen / double(4 * rate), seconds, 0.01) << "32-bit mono at 44100 Hz";
  Mix_FreeChunk(theme);
}

// The decoder's blocks are counted against the budget until they are taken
// back; the memory frees what is still out when it ends (which the sanitizer
// build's leak check sees).
TEST(DecoderMemory, HandsOutBlocksWithinItsBudget) {
  platform::DecoderMemory memory(64);
  EXPECT_EQ(platform::DecoderMemory::current(), &memory);
  void* const first = memory.take(40);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(memory.take(32), nullptr);
  ASSERT_NE(memory.take(24), nullptr);  // the budget to the byte
  EXPECT_FALSE(memory.fits(1));
  memory.take_back(first);
  memory.take_back(first);  // twice, or a block not its own: let be
  int not_its_own = 0;
  memory.take_back(&not_its_own);
  memory.take_back(nullptr);
  EXPECT_TRUE(memory.fits(40));
  EXPECT_FALSE(memory.fits(41));
  {
    const platform::DecoderMemory inner(8);
    EXPECT_EQ(platform::DecoderMemory::current(), &inner);
  }
  EXPECT_EQ(platform::DecoderMemory::current(), &memory);
}

}  // namespace
