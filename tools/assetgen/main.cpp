// assetgen OUTDIR: writes the game's whole PC/ asset tree beneath OUTDIR and
// the contact sheet OUTDIR/contact-sheet.png. Deterministic: the same program
// writes the same bytes every time.
#include <cstdio>
#include <exception>

#include "families.h"
#include "image_io.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen OUTDIR\n");
    return 2;
  }
  const std::string root = argv[1];
  try {
    assetgen::make_stages(root);
    assetgen::make_menus(root);
    assetgen::make_effects(root);
    assetgen::make_figures(root);
    assetgen::make_sounds(root);
    assetgen::write_contact_sheet(root + "/contact-sheet.png");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
