// A mutation fuzzer of the asset decoders: the game's own pictures and sounds
// with a few bytes changed or cut short, or damaged as a hostile user would
// (pages and chunks repeated, moved, dropped or added, header fields set to
// odd values, and the checksums put right so that the reader cannot notice),
// read as the game reads them. A case
// is a recipe (a shipped file and what was done to it), made from its seed,
// so any case can be played again and kept as a regression:
//
//   asset-fuzz ROOT WORK SEED COUNT  plays the cases SEED to SEED + COUNT - 1
//   asset-fuzz ROOT --recipe FILE    plays one recipe (a regression)
//
// ROOT holds the PC/ tree; WORK is a folder for the damaged file (a scratch
// folder for a recipe). Before each case its seed goes into WORK/seed.txt and
// its recipe into WORK/case.txt, so that whoever ran the fuzzer can show the
// case that brought it down. The exit status is 0 when every case
// was read or refused cleanly; a crash, a hang or a sanitizer's report is for
// the caller to see.
#include <SDL.h>
#include <SDL_mixer.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../damage.h"
#include "../scratch_folder.h"
#include "../test_files.h"
#include "platform/decode/picture_files.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sound.h"
#include "platform/sound_files/sound_files.h"

namespace {

namespace fs = std::filesystem;
using test_support::Bytes;
using test_support::Piece;

// What was done to a shipped file, step by step in the order written, each
// on the file as the steps before it left it.
struct Recipe {
  std::string name;  // where it came from: its file, or the seed that made it
  std::string file;  // beneath ROOT, e.g. PC/spritesA/debout.gif
  // The CRC-32 of the shipped file the steps were written for: their offsets
  // point into those bytes, so a file the generator now makes otherwise is
  // not damaged as the recipe says, and may be refused for another reason.
  std::optional<std::uint32_t> expected_crc;
  std::vector<std::string> steps;
  // What the reader must do with the file; a regression may say, a random
  // case never does.
  enum class Expect { either, read, refused } expect = Expect::either;
};

std::string hex(unsigned value, int digits = 1) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << std::setfill('0') << std::setw(digits) << value;
  return out.str();
}

std::string text_of(const Recipe& recipe) {
  std::string text = "file " + recipe.file + "\n";
  if (recipe.expected_crc) text += "expect-crc32 " + hex(*recipe.expected_crc, 8) + "\n";
  for (const std::string& step : recipe.steps) text += step + "\n";
  return text;
}

std::uint32_t crc_of(const Bytes& bytes) {
  return std::uint32_t(crc32(0, bytes.data(), uInt(bytes.size())));
}

// "file PATH", then "expect-crc32 HEX" when the steps point into the shipped
// file's bytes (checked before any step), then steps one to a line, and
// "read" when the reader must accept the file, or "refused" when it must not
// read it; numbers in C notation (0xAF);
// "#" starts a comment line. Steps:
//   set OFFSET BYTE      a byte changed
//   cut SIZE             the file cut to that size
//   append BYTE...       bytes added at the end
//   insert OFFSET BYTE...  bytes put in at an offset
//   copy FROM SIZE TO    a copy of SIZE bytes from FROM put in at TO
//   delete FROM SIZE     SIZE bytes taken out from FROM
//   fix-crcs             every Ogg page's or PNG chunk's CRC put right
std::optional<Recipe> read_recipe(const std::string& file) {
  std::ifstream in(file);
  Recipe recipe;
  recipe.name = file;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line.starts_with("file ")) {
      recipe.file = line.substr(5);
    } else if (line.starts_with("expect-crc32 ")) {
      recipe.expected_crc = std::uint32_t(std::stoul(line.substr(13), nullptr, 16));
    } else if (line == "read") {
      recipe.expect = Recipe::Expect::read;
    } else if (line == "refused") {
      recipe.expect = Recipe::Expect::refused;
    } else {
      recipe.steps.push_back(line);
    }
  }
  if (recipe.file.empty()) return std::nullopt;
  return recipe;
}

std::optional<Bytes> shipped(const fs::path& root, const Recipe& recipe) {
  if (!fs::is_regular_file(root / recipe.file)) return std::nullopt;
  return test_support::read_bytes(root / recipe.file);
}

// The shipped file's bytes as the recipe's steps leave them; none when a
// step does not fit them.
std::optional<Bytes> cooked(const Bytes& original, const Recipe& recipe) {
  std::optional<Bytes> bytes = original;
  for (const std::string& step : recipe.steps) {
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    auto number = [&words]() -> std::optional<std::uint64_t> {
      std::string word;
      if (!(words >> word)) return std::nullopt;
      return std::stoull(word, nullptr, 0);
    };
    if (verb == "set") {
      const auto at = number(), value = number();
      if (!at || !value || *at >= bytes->size()) return std::nullopt;
      (*bytes)[*at] = std::uint8_t(*value);
    } else if (verb == "cut") {
      const auto size = number();
      if (!size || *size > bytes->size()) return std::nullopt;
      bytes->resize(*size);
    } else if (verb == "append" || verb == "insert") {
      const auto at = verb == "append" ? std::optional(std::uint64_t(bytes->size())) : number();
      if (!at || *at > bytes->size()) return std::nullopt;
      Bytes added;
      for (auto value = number(); value; value = number()) added.push_back(std::uint8_t(*value));
      bytes->insert(bytes->begin() + std::ptrdiff_t(*at), added.begin(), added.end());
    } else if (verb == "copy" || verb == "delete") {
      const auto from = number(), size = number();
      const auto to = verb == "copy" ? number() : std::optional(std::uint64_t(0));
      if (!from || !size || !to || *from > bytes->size() || *size > bytes->size() - *from ||
          *to > bytes->size())
        return std::nullopt;
      const auto first = bytes->begin() + std::ptrdiff_t(*from);
      const Bytes piece(first, first + std::ptrdiff_t(*size));
      if (verb == "delete") bytes->erase(first, first + std::ptrdiff_t(*size));
      else bytes->insert(bytes->begin() + std::ptrdiff_t(*to), piece.begin(), piece.end());
    } else if (verb == "fix-crcs") {
      test_support::fix_crcs(*bytes);
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

std::string set(std::size_t at, unsigned value) {
  return "set " + std::to_string(at) + " " + hex(value & 0xFF);
}

std::string copy(Piece piece, std::size_t to) {
  return "copy " + std::to_string(piece.at) + " " + std::to_string(piece.size) + " " +
         std::to_string(to);
}

// A little-endian field of `size` bytes set to `value`.
void set_field(Recipe& recipe, std::size_t at, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) recipe.steps.push_back(set(at + i, unsigned(value >> (8 * i))));
}

// A value that often sits on a boundary, or any.
std::uint64_t edge_or_any(std::mt19937_64& random, int bytes) {
  const std::uint64_t all = bytes >= 8 ? ~0ull : (1ull << (8 * bytes)) - 1;
  constexpr std::uint64_t edges[] = {0, 1, 2, 3, 7, 8, 13, 16, 22, 24, 32, 255, 1000, 22050, 65535};
  const std::uint64_t value = random() % 3 ? edges[random() % std::size(edges)] : random();
  return random() % 8 == 0 ? all - (value & 0xFF) : value & all;
}

// One to four bytes changed within [from, from + size) (to any value, by one
// bit, or to a value that often sits on a boundary).
void change_bytes(Recipe& recipe, std::mt19937_64& random, const Bytes& original,
                  std::size_t from, std::size_t size) {
  constexpr std::uint8_t edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
  const int changes = 1 + int(random() % 4);
  for (int i = 0; i < changes && size > 0; ++i) {
    const std::size_t at = from + random() % size;
    switch (random() % 3) {
      case 0: recipe.steps.push_back(set(at, unsigned(random()))); break;
      case 1: recipe.steps.push_back(set(at, original[at] ^ (1u << (random() % 8)))); break;
      default: recipe.steps.push_back(set(at, edges[random() % std::size(edges)])); break;
    }
  }
}

// An Ogg Vorbis file damaged within its pages, CRCs put right: its setup
// and codebooks, its identification (channels, rate, block sizes), a page's
// granule position, the order of its pages, or a second stream chained on.
void damage_ogg(Recipe& recipe, std::mt19937_64& random, const Bytes& original) {
  const std::vector<Piece> pages = test_support::ogg_pages(original);
  if (pages.size() < 3) return change_bytes(recipe, random, original, 0, original.size());
  const Piece page = pages[1 + random() % (pages.size() - 1)];
  switch (random() % 6) {
    case 0: change_bytes(recipe, random, original, pages[1].at + 27, pages[1].size - 27); break;
    case 1: {
      constexpr int fields[][2] = {{11, 1}, {12, 4}, {28, 1}};  // channels, rate, block sizes
      const auto* field = fields[random() % std::size(fields)];
      const std::size_t identification = pages[0].at + 28;
      set_field(recipe, identification + std::size_t(field[0]), edge_or_any(random, field[1]),
                field[1]);
      break;
    }
    case 2: set_field(recipe, page.at + 6, edge_or_any(random, 8), 8); break;
    case 3: {
      const Piece before = pages[1 + random() % (pages.size() - 1)];
      recipe.steps.push_back(copy(page, before.at));
      const std::size_t moved = before.at <= page.at ? page.at + page.size : page.at;
      recipe.steps.push_back("delete " + std::to_string(moved) + " " + std::to_string(page.size));
      break;
    }
    case 4: {
      // The whole file, or its header pages alone, again at the end, under
      // the same serial number or another.
      const Piece chained{0, random() % 2 ? original.size() : pages[2].at};
      recipe.steps.push_back(copy(chained, original.size()));
      if (random() % 2) set_field(recipe, original.size() + 14, random(), 4);
      break;
    }
    default: change_bytes(recipe, random, original, 0, original.size()); break;
  }
  recipe.steps.push_back("fix-crcs");
}

// A WAV file damaged at the level of its chunks: a second "fmt " chunk
// before or after the first, the format chunk dropped, odd formats, a "data"
// chunk that claims more than the file holds, a chunk of another kind put in.
void damage_wav(Recipe& recipe, std::mt19937_64& random, const Bytes& original) {
  const std::vector<Piece> chunks = test_support::wav_chunks(original);
  if (chunks.size() < 2) return change_bytes(recipe, random, original, 0, original.size());
  const Piece format = chunks.front(), data = chunks.back();
  constexpr int fields[][2] = {{8, 2}, {10, 2}, {12, 4}, {22, 2}};  // tag, channels, rate, bits
  const auto* field = fields[random() % std::size(fields)];
  const std::size_t field_at = std::size_t(field[0]);
  switch (random() % 5) {
    case 0: {
      const bool second_changed = random() % 2;
      recipe.steps.push_back(copy(format, format.at + (random() % 2 ? format.size : 0)));
      set_field(recipe, format.at + (second_changed ? format.size : 0) + field_at,
                edge_or_any(random, field[1]), field[1]);
      break;
    }
    case 1:
      recipe.steps.push_back("delete " + std::to_string(format.at) + " " +
                             std::to_string(format.size));
      break;
    case 2: set_field(recipe, format.at + field_at, edge_or_any(random, field[1]), field[1]); break;
    case 3:
      set_field(recipe, data.at + 4, random() % 2 ? 0xFFFFFFFFull : data.size + random() % 100000,
                4);
      break;
    default: {
      const std::uint64_t size = edge_or_any(random, 4);
      recipe.steps.push_back("insert " + std::to_string(data.at) + " 0x4C 0x49 0x53 0x54 " +
                             hex(unsigned(size & 0xFF)) + " " + hex(unsigned(size >> 8 & 0xFF)) +
                             " " + hex(unsigned(size >> 16 & 0xFF)) + " " +
                             hex(unsigned(size >> 24 & 0xFF)));
      break;
    }
  }
}

// A PNG file damaged at the level of its chunks, CRCs put right: a chunk
// repeated or moved, text chunks put in (zTXt ones compressed: the picture's
// own data), or more picture data after the picture.
void damage_png(Recipe& recipe, std::mt19937_64& random, const Bytes& original) {
  const std::vector<Piece> chunks = test_support::png_chunks(original);
  if (chunks.size() < 3) return change_bytes(recipe, random, original, 0, original.size());
  const Piece end = chunks.back(), image = chunks[chunks.size() - 2];
  const Piece chunk = chunks[1 + random() % (chunks.size() - 1)];
  const std::size_t place = chunks[1 + random() % (chunks.size() - 1)].at;
  switch (random() % 4) {
    case 0: recipe.steps.push_back(copy(chunk, place)); break;
    case 1: {  // a chunk moved
      recipe.steps.push_back(copy(chunk, place));
      const std::size_t moved = place <= chunk.at ? chunk.at + chunk.size : chunk.at;
      recipe.steps.push_back("delete " + std::to_string(moved) + " " + std::to_string(chunk.size));
      break;
    }
    case 2: {  // text chunks: "k", then for zTXt the method and the compressed text
      const bool compressed = random() % 2;
      const std::size_t data = compressed ? image.size - 12 : random() % 64;
      const std::size_t length = 2 + (compressed ? 1 : 0) + data;
      const int copies = 1 + int(random() % 8);
      for (int i = 0; i < copies; ++i) {
        std::string text = "insert " + std::to_string(place) + " " + hex(unsigned(length >> 24)) +
                           " " + hex(unsigned(length >> 16 & 0xFF)) + " " +
                           hex(unsigned(length >> 8 & 0xFF)) + " " + hex(unsigned(length & 0xFF)) +
                           (compressed ? " 0x7A 0x54 0x58 0x74 0x6B 0 0" : " 0x74 0x45 0x58 0x74 0x6B 0");
        for (std::size_t k = 0; !compressed && k < data; ++k) text += " 0x41";
        recipe.steps.push_back(text + " 0 0 0 0");  // the CRC, put right below
        // The picture's data, where the steps so far have moved it.
        const std::size_t inserted = std::size_t(i + 1) * (15 + data) - data;
        if (compressed)
          recipe.steps.push_back(
              copy({image.at + 8 + (place <= image.at ? inserted : 0), data}, place + 11));
      }
      break;
    }
    default: recipe.steps.push_back(copy(image, end.at)); break;  // picture data after the picture
  }
  recipe.steps.push_back("fix-crcs");
}

// A shipped file, then in half the cases damaged at the level of its format, otherwise one to four
// bytes changed anywhere; in a quarter of the cases the file is then cut
// short.
Recipe random_recipe(std::uint64_t seed, const std::vector<std::string>& files,
                     const fs::path& root) {
  std::mt19937_64 random(seed);
  Recipe recipe;
  recipe.name = "seed " + std::to_string(seed);
  recipe.file = files[random() % files.size()];
  const Bytes original = shipped(root, recipe).value_or(Bytes{});
  if (original.empty()) return recipe;
  recipe.expected_crc = crc_of(original);
  const bool structured = random() % 2;
  if (structured && recipe.file.ends_with(".ogg")) damage_ogg(recipe, random, original);
  else if (structured && recipe.file.ends_with(".wav")) damage_wav(recipe, random, original);
  else if (structured && recipe.file.ends_with(".png")) damage_png(recipe, random, original);
  else change_bytes(recipe, random, original, 0, original.size());
  if (random() % 4 == 0) {
    const std::size_t size = cooked(original, recipe).value_or(original).size();
    recipe.steps.push_back("cut " + std::to_string(random() % std::max<std::size_t>(size, 1)));
  }
  return recipe;
}

bool is_sound(const std::string& file) { return file.ends_with(".ogg") || file.ends_with(".wav"); }

// The game's pictures and sounds beneath ROOT/PC, in a fixed order.
std::vector<std::string> shipped_files(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root / "PC")) {
    const std::string relative = fs::relative(entry.path(), root).generic_string();
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() &&
        (extension == ".gif" || extension == ".png" || extension == ".bmp" || is_sound(relative)))
      files.push_back(relative);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Reads the damaged file as the game would. A picture that is read must be
// whole (as many pixels as its size says, within the bounds), and is then
// loaded in both modes and drawn, 1:1 and mirrored, as the game draws.
// `read` says whether it was read or refused.
bool read_as_the_game_does(const fs::path& work, const std::string& name, bool& read) {
  const std::string file = (work / name).string();
  if (is_sound(file)) {
    // Read as the window backend reads it and as the headless one does,
    // which must agree; what the mixer gets must be within the bound.
    Mix_Chunk* chunk = platform::sdl::load_sound(file);
    read = chunk != nullptr;
    bool fine = read == platform::sound_file_playable(file);
    if (!fine) std::cerr << "asset-fuzz: the two backends disagree on a sound\n";
    if (chunk) {
      int rate = 0, channels = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&rate, &format, &channels);
      const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
      if (chunk->alen > platform::sdl::largest_mixed_sound_bytes(rate, frame_bytes)) {
        std::cerr << "asset-fuzz: a sound read beyond the bound\n";
        fine = false;
      }
      Mix_FreeChunk(chunk);
    }
    return fine;
  }
  platform::DecodedPicture picture;
  read = platform::decode_picture_file(file, picture);
  if (!read) return true;
  const std::size_t area = std::size_t(picture.width) * std::size_t(picture.height);
  const bool whole =
      picture.width > 0 && picture.height > 0 &&
      area <= std::size_t(platform::largest_picture_pixels) &&
      (picture.paletted ? picture.indices.size() == area && picture.palette.size() <= 256 &&
                              picture.transparent < 256
                        : picture.rgba.size() == area);
  if (!whole) std::cerr << "asset-fuzz: a picture read with the wrong number of pixels\n";
  platform::HeadlessPlatform game(work.string());
  for (const auto mode : {platform::LoadMode::match_screen, platform::LoadMode::own_palette}) {
    const platform::ImageHandle image = game.load_image(name, mode);
    if (image == -1) continue;
    game.draw_image(image, 0.0, 0.0);
    game.draw_image(image, 39.0, 0.0, 0.0, 79.0);
  }
  return whole;
}

// Whether the shipped file is the one the recipe was written for; when not,
// says which file moved and what to write once the steps are made to fit it.
bool written_for(const Recipe& recipe, const Bytes& original) {
  const std::uint32_t crc = crc_of(original);
  if (!recipe.expected_crc || *recipe.expected_crc == crc) return true;
  std::cerr << "asset-fuzz: " << recipe.name << ": " << recipe.file
            << " is not the file the recipe was written for: the recipe expects CRC-32 "
            << hex(*recipe.expected_crc, 8) << ", the file now has CRC-32 " << hex(crc, 8) << " ("
            << original.size() << " bytes). The generator's output has moved: check the "
            << "recipe's offsets against the new file (its comments say what they point at), "
            << "then write \"expect-crc32 " << hex(crc, 8) << "\" in it.\n";
  return false;
}

bool play(const fs::path& root, const fs::path& work, const Recipe& recipe) {
  test_support::write_file(work / "case.txt", text_of(recipe));
  const auto original = shipped(root, recipe);
  if (original && !written_for(recipe, *original)) return false;
  const auto bytes = original ? cooked(*original, recipe) : std::nullopt;
  if (!bytes) {
    std::cerr << "asset-fuzz: the recipe does not fit " << recipe.file << "\n";
    return false;
  }
  const std::string damaged = "damaged" + fs::path(recipe.file).extension().string();
  test_support::write_file(work / damaged, *bytes);
  bool read = false;
  if (!read_as_the_game_does(work, damaged, read)) return false;
  using Expect = Recipe::Expect;
  if (recipe.expect == Expect::refused && read)
    std::cerr << "asset-fuzz: read, where it must be refused\n";
  if (recipe.expect == Expect::read && !read)
    std::cerr << "asset-fuzz: refused, where it must be read\n";
  return recipe.expect == Expect::either || read == (recipe.expect == Expect::read);
}

int usage() {
  std::cerr << "usage: asset-fuzz ROOT WORK SEED COUNT | asset-fuzz ROOT --recipe FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool one_recipe = argc == 4 && std::string(argv[2]) == "--recipe";
  if (argc != 5 && !one_recipe) return usage();
  const fs::path root = argv[1];
  // The sounds are decoded for an open mixer, as in the game; nothing is
  // played, so the dummy driver serves on any machine.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(platform::sdl::mixer_rate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::cerr << "asset-fuzz: no audio device: " << SDL_GetError() << "\n";
    return 2;
  }
  bool clean = true;
  if (one_recipe) {
    const test_support::ScratchFolder work("asset-fuzz");
    const auto recipe = read_recipe(argv[3]);
    clean = recipe && play(root, work.path(), *recipe);
  } else {
    const fs::path work = argv[2];
    fs::create_directories(work);
    // Not the theme: half a minute of the same Vorbis as the effects, it
    // takes longer to decode under the sanitizers than all the other files
    // to read; the regressions read it.
    std::vector<std::string> files = shipped_files(root);
    std::erase_if(files, [](const std::string& f) { return f.ends_with("theme.ogg"); });
    const std::uint64_t first = std::stoull(argv[3]), count = std::stoull(argv[4]);
    for (std::uint64_t seed = first; clean && seed < first + count; ++seed) {
      std::ofstream(work / "seed.txt") << seed << "\n";
      clean = play(root, work, random_recipe(seed, files, root));
    }
  }
  Mix_CloseAudio();
  SDL_Quit();
  return clean ? 0 : 1;
}
