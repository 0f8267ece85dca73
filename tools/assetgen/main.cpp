// assetgen OUTDIR: writes the game's whole PC/ asset tree beneath OUTDIR and
// the contact sheet OUTDIR/contact-sheet.png. Deterministic: the same program
// writes the same bytes every time.
//
// PC/ is made afresh on every run and must then hold exactly the files the
// manifest lists: a file it no longer names (a picture renamed) cannot live
// on in an old build, and one that a family writes without the manifest
// naming it, or the other way round, stops the build.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "families.h"
#include "image_io.h"
#include "model/assets.h"

namespace fs = std::filesystem;

namespace {

void check_against_manifest(const fs::path& root) {
  const std::vector<std::string> every_file = assets::every_file();
  std::set<std::string> not_written(every_file.begin(), every_file.end());
  std::string problems;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / "PC")) {
    const std::string file = fs::relative(entry.path(), root).generic_string();
    if (entry.is_regular_file() && !not_written.erase(file))
      problems += "\n  written, but not in the manifest: " + file;
  }
  for (const std::string& file : not_written) problems += "\n  in the manifest, but not written: " + file;
  if (!problems.empty()) throw std::runtime_error("the tree is not the manifest's:" + problems);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen OUTDIR\n");
    return 2;
  }
  const std::string root = argv[1];
  try {
    fs::remove_all(fs::path(root) / "PC");
    assetgen::make_stages(root);
    assetgen::make_menus(root);
    assetgen::make_effects(root);
    assetgen::make_figures(root);
    assetgen::make_sounds(root);
    check_against_manifest(root);
    assetgen::write_contact_sheet(root + "/contact-sheet.png");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
