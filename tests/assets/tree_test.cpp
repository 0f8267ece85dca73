// The tree as a whole: every file the game opens is there, and the generator
// writes the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>

#include "asset_files.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

const char* const scenery_files[] = {
    "PC/menu/icone.gif",       "PC/menu/quon.gif",          "PC/menu/titre.gif",
    "PC/menu/playerA.png",     "PC/menu/playerB.png",       "PC/menu/controls1.gif",
    "PC/menu/controls2.gif",   "PC/menu/team.bmp",          "PC/stage/plaine.gif",
    "PC/stage/plaineFOND.gif", "PC/stage/plaineARBRE.gif",  "PC/stage/foret.gif",
    "PC/stage/foretFOND.gif",  "PC/stage/foretARBRE.gif",   "PC/stage/trone.gif",
    "PC/stage/troneFOND.gif",  "PC/stage/troneARBRE.gif",   "PC/stage/arene.gif",
    "PC/stage/areneFOND.gif",  "PC/stage/areneARBRE.gif",   "PC/stage/1PLR.gif",
    "PC/sprites/gicle1.gif",   "PC/sprites/gicle2.gif",     "PC/sprites/gicle3.gif",
    "PC/sprites/sang.gif",     "PC/sprites/feu1.gif",       "PC/sprites/feu2.gif",
    "PC/sprites/feu3.gif",     "PC/sound/theme.ogg",        "PC/sound/nothing.ogg",
    "PC/sound/epee.ogg",       "PC/sound/cling.ogg",        "PC/sound/decapite.ogg",
    "PC/sound/touche.ogg",     "PC/sound/tombe.ogg",        "PC/sound/tete.ogg",
    "PC/sound/coupdetete.ogg", "PC/sound/rien.wav",         "PC/sound/rien.ogg",
};

TEST(AssetTree, HoldsEveryFileTheGameOpens) {
  for (const char* path : scenery_files) {
    const fs::path file = fs::path(root()) / path;
    EXPECT_TRUE(fs::is_regular_file(file)) << path;
    if (fs::is_regular_file(file)) EXPECT_GT(fs::file_size(file), 0u) << path;
  }
}

std::map<std::string, std::string> read_tree(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[fs::relative(entry.path(), folder).string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  return files;
}

TEST(AssetTree, IsTheSameOnEveryRun) {
  const fs::path scratch = fs::temp_directory_path() / ("korvalen-assets-" + std::to_string(::getpid()));
  std::map<std::string, std::string> runs[2];
  for (int run = 0; run < 2; ++run) {
    const fs::path out = scratch / std::to_string(run);
    const std::string command = std::string("\"") + KORVALEN_ASSETGEN + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    runs[run] = read_tree(out);
  }
  fs::remove_all(scratch);
  ASSERT_GT(runs[0].size(), std::size(scenery_files));
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (const auto& [path, bytes] : runs[0]) {
    ASSERT_TRUE(runs[1].count(path)) << path;
    EXPECT_TRUE(bytes == runs[1][path]) << path << " differs between two runs";
  }
}

}  // namespace
