// A mutation fuzzer of the asset decoders: the game's own pictures and sounds
// with a few bytes changed or cut short, read as the game reads them. A case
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

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../scratch_folder.h"
#include "platform/decode/picture_files.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sound.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// What was done to a shipped file: its bytes set at offsets, then the file
// cut to a size, then bytes appended, in the order written.
struct Recipe {
  std::string file;  // beneath ROOT, e.g. PC/spritesA/debout.gif
  std::vector<std::string> steps;
  bool refused = false;  // the reader must refuse the file (a regression may say so)
};

std::string text_of(const Recipe& recipe) {
  std::string text = "file " + recipe.file + "\n";
  for (const std::string& step : recipe.steps) text += step + "\n";
  return text;
}

// "file PATH", then "set OFFSET BYTE", "cut SIZE" or "append BYTE...", one to
// a line, and "refused" when the file must not be read; numbers in C
// notation (0xAF); "#" starts a comment line.
std::optional<Recipe> read_recipe(const std::string& file) {
  std::ifstream in(file);
  Recipe recipe;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line.starts_with("file ")) {
      recipe.file = line.substr(5);
    } else if (line == "refused") {
      recipe.refused = true;
    } else {
      recipe.steps.push_back(line);
    }
  }
  if (recipe.file.empty()) return std::nullopt;
  return recipe;
}

std::optional<Bytes> read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::optional<Bytes> cooked(const fs::path& root, const Recipe& recipe) {
  auto bytes = read_file(root / recipe.file);
  if (!bytes) return std::nullopt;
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
    } else if (verb == "append") {
      for (auto value = number(); value; value = number()) bytes->push_back(std::uint8_t(*value));
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

std::string hex(unsigned value) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << value;
  return out.str();
}

// One to four bytes changed (to any value, by one bit, or to a value that
// often sits on a boundary), and in a quarter of the cases the file cut short.
Recipe random_recipe(std::uint64_t seed, const std::vector<std::string>& files,
                     const fs::path& root) {
  std::mt19937_64 random(seed);
  Recipe recipe{files[random() % files.size()], {}};
  const Bytes original = read_file(root / recipe.file).value_or(Bytes{});
  if (original.empty()) return recipe;
  const std::size_t size = original.size();
  constexpr std::uint8_t edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
  const int changes = int(random() % 5);  // none only when the file is cut
  const bool cut = changes == 0 || random() % 4 == 0;
  for (int i = 0; i < changes; ++i) {
    const std::size_t at = random() % size;
    const std::uint8_t was = original[at];
    std::uint8_t value = 0;
    switch (random() % 3) {
      case 0: value = std::uint8_t(random()); break;
      case 1: value = std::uint8_t(was ^ (1u << (random() % 8))); break;
      default: value = edges[random() % std::size(edges)]; break;
    }
    recipe.steps.push_back("set " + std::to_string(at) + " " + hex(value));
  }
  if (cut) recipe.steps.push_back("cut " + std::to_string(random() % size));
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
    Mix_Chunk* chunk = platform::sdl::load_sound(file);
    read = chunk != nullptr;
    if (chunk) Mix_FreeChunk(chunk);
    return true;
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

bool play(const fs::path& root, const fs::path& work, const Recipe& recipe) {
  std::ofstream(work / "case.txt") << text_of(recipe);
  const auto bytes = cooked(root, recipe);
  if (!bytes) {
    std::cerr << "asset-fuzz: the recipe does not fit " << recipe.file << "\n";
    return false;
  }
  const std::string damaged = "damaged" + fs::path(recipe.file).extension().string();
  std::ofstream(work / damaged, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
  bool read = false;
  if (!read_as_the_game_does(work, damaged, read)) return false;
  if (recipe.refused && read) std::cerr << "asset-fuzz: read, where it must be refused\n";
  return !(recipe.refused && read);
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
    const std::vector<std::string> files = shipped_files(root);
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
