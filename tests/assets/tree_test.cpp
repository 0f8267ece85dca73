// The tree as a whole: every file the game opens is there, and the generator
// writes the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "../scratch_folder.h"
#include "asset_files.h"
#include "model/assets.h"
#include "model/vocab.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

// Every file of the manifest but the figures (their own suite opens those).
std::vector<std::string> scenery_files() {
  std::vector<std::string> files = {
      assets::window_icon, assets::splash, assets::title, assets::portrait_a, assets::portrait_b,
      assets::moving_diagram, assets::fighting_diagram, assets::credits, assets::one_player_plaque,
      assets::hit_blood, assets::theme, assets::effect_cut, assets::sword_swing,
      assets::blades_clash, assets::beheading, assets::wound, assets::fall, assets::head_bounce,
      assets::head_butt, assets::silence_a, assets::silence_b,
  };

  for (std::string_view stage : game::Stage_names) {
    files.push_back(assets::stage_scene(stage));
    files.push_back(assets::stage_floor(stage));
    files.push_back(assets::stage_trees(stage));
  }
  for (const char* spurt : assets::neck_spurts) files.push_back(spurt);
  for (const char* fire : assets::fire) files.push_back(fire);
  return files;
}

TEST(AssetTree, HoldsEveryFileTheGameOpens) {
  for (const std::string& path : scenery_files()) {
    const fs::path file = fs::path(root()) / path;
    EXPECT_TRUE(fs::is_regular_file(file)) << path;
    if (fs::is_regular_file(file)) {
      EXPECT_GT(fs::file_size(file), 0u) << path;
    }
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
  const test_support::ScratchFolder scratch("assets");
  std::map<std::string, std::string> runs[2];
  for (int run = 0; run < 2; ++run) {
    const fs::path out = scratch.path() / std::to_string(run);
    const std::string command =
        std::string("\"") + KORVALEN_ASSETGEN + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    runs[run] = read_tree(out);
  }
  ASSERT_GT(runs[0].size(), scenery_files().size());
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (const auto& [path, bytes] : runs[0]) {
    ASSERT_TRUE(runs[1].count(path)) << path;
    EXPECT_TRUE(bytes == runs[1][path]) << path << " differs between two runs";
  }
}

}  // namespace
