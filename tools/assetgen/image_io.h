// Pictures as the generator makes them, and the files it writes them to.
// Every picture is an indexed image with its own palette; the writers use
// Debian's giflib and libpng, and the contact sheet collects every picture
// written so a person can review the whole art at a glance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height palette indices
  std::vector<Rgb> palette;          // up to 256 colours
  int transparent = -1;              // GIF transparent index, or -1 for none

  IndexedImage() = default;
  IndexedImage(int w, int h, std::vector<Rgb> colours, std::uint8_t fill = 0)
      : width(w), height(h), pixels(std::size_t(w) * h, fill), palette(std::move(colours)) {}
  std::uint8_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  void put(int x, int y, std::uint8_t index) { if (inside(x, y)) at(x, y) = index; }
};

// Writers. Each creates the parent folders, writes deterministically (same
// image, same bytes) and adds the picture to the contact sheet under the
// path relative to the PC/ root. They throw std::runtime_error on failure.
void write_gif(const std::string& root, const std::string& relative_path, const IndexedImage& image);
void write_png(const std::string& root, const std::string& relative_path, const IndexedImage& image);
void write_bmp(const std::string& root, const std::string& relative_path, const IndexedImage& image);

// Extra panels for the contact sheet that are not files (for example a strip
// of one move's frames in order).
void add_sheet_panel(const std::string& label, const IndexedImage& image);

// Writes every collected picture, scaled up and labelled, into one PNG.
void write_contact_sheet(const std::string& file);

}  // namespace assetgen
