// The tree as a whole: it holds the manifest's files and no others, and the
// generator writes the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../scratch_folder.h"
#include "../test_files.h"
#include "asset_files.h"
#include "model/assets.h"

namespace fs = std::filesystem;
using namespace assets_test;
using test_support::read_file;

namespace {

// The files of the PC/ tree beneath `root`, by their paths as the manifest
// writes them ("PC/..."), with their bytes.
std::map<std::string, std::string> read_tree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root / "PC"))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).generic_string()] = read_file(entry.path());
  return files;
}

std::map<std::string, std::string> generate(const fs::path& out) {
  const std::string command = std::string("\"") + KORVALEN_ASSETGEN + "\" \"" + out.string() + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return read_tree(out);
}

std::set<std::string> paths(const std::map<std::string, std::string>& tree) {
  std::set<std::string> paths;
  for (const auto& [path, bytes] : tree) paths.insert(path);
  return paths;
}

std::set<std::string> manifest() {
  const std::vector<std::string> every_file = assets::every_file();
  return {every_file.begin(), every_file.end()};
}

TEST(AssetTree, HoldsTheManifestsFilesAndNoOthers) {
  const std::map<std::string, std::string> tree = read_tree(root());
  EXPECT_EQ(paths(tree), manifest());
  for (const auto& [path, bytes] : tree) EXPECT_FALSE(bytes.empty()) << path;
}

TEST(AssetTree, IsTheSameOnEveryRun) {
  const test_support::ScratchFolder scratch("assets");
  const fs::path out[2] = {scratch.path() / "0", scratch.path() / "1"};
  const std::map<std::string, std::string> runs[2] = {generate(out[0]), generate(out[1])};
  EXPECT_TRUE(read_file(out[0] / "contact-sheet.png") == read_file(out[1] / "contact-sheet.png"));
  ASSERT_EQ(runs[0].size(), manifest().size());
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (const auto& [path, bytes] : runs[0]) {
    ASSERT_TRUE(runs[1].count(path)) << path;
    EXPECT_TRUE(bytes == runs[1].at(path)) << path << " differs between two runs";
  }
}

// A build made before a picture was renamed keeps no file of the old name.
TEST(AssetTree, LeavesNoFileTheManifestDoesNotName) {
  const test_support::ScratchFolder scratch("stale-assets");
  for (const char* stale : {"PC/sprites/gnome9.gif", "PC/old/picture.gif"}) {
    fs::create_directories((scratch.path() / stale).parent_path());
    std::ofstream(scratch.path() / stale) << "left from an old build";
  }
  EXPECT_EQ(paths(generate(scratch.path())), manifest());
}

}  // namespace
