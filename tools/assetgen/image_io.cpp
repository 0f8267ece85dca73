// Writing pictures: GIF through giflib, PNG through libpng, BMP by hand (the
// format is a header and the rows), plus the contact sheet that collects
// every written picture for review.
#include "image_io.h"

#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

namespace assetgen {
namespace {

// One contact-sheet panel. The picture is held by value, so the sheet shows each picture as it was
// when written, whatever the caller does with it afterwards.
struct SheetEntry {
  std::string label;
  IndexedImage image;
};

// A function-local static, so the list exists on first use. Each write_* call and add_sheet_panel
// appends to it, and write_contact_sheet reads it. Nothing in this file ever empties it.
std::vector<SheetEntry>& sheet_entries() {
  static std::vector<SheetEntry> entries;
  return entries;
}

std::string prepare_file(const std::string& root, const std::string& relative_path,
                         const IndexedImage& image) {
  // Pixels are single bytes, so the palette must hold 1 to 256 colours, and there must be exactly
  // width*height pixels; a 40x80 picture needs 3200.
  if (image.width <= 0 || image.height <= 0 || image.palette.empty() ||
      image.palette.size() > 256 || image.pixels.size() != std::size_t(image.width) * image.height)
    throw std::runtime_error(relative_path + ": malformed picture");
  // Every index must name a palette entry, so no writer reads past the colour table.
  for (std::uint8_t index : image.pixels)
    if (index >= image.palette.size())
      throw std::runtime_error(relative_path + ": pixel value outside the palette");
  const std::filesystem::path file = std::filesystem::path(root) / relative_path;
  // Creates any missing folders on the relative path, e.g. root/a for "a/b.gif".
  std::filesystem::create_directories(file.parent_path());
  // The panel is recorded before the file is written, so a picture whose write later throws still
  // appears on the sheet.
  sheet_entries().push_back({relative_path, image});
  return file.string();
}

// GIF colour tables hold a power of two of entries; the padding is black.
int padded_palette_size(std::size_t colours) {
  // Starts at 2, the smallest table. For example, 1 colour gives 2, 5 gives 8 (2, 4, 8), and 256
  // stays 256.
  int size = 2;
  while (std::size_t(size) < colours) size *= 2;
  return size;
}

}  // namespace

void write_gif(const std::string& root, const std::string& relative_path, const IndexedImage& image) {
  const std::string file = prepare_file(root, relative_path, image);
  int error = 0;
  // Passing false opens the file without failing if it already exists.
  GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
  if (!gif) throw std::runtime_error(file + ": " + GifErrorString(error));
  // Closes the half-written file before throwing, so the error paths after a successful open do
  // not leak the handle.
  auto fail = [&](const char* what) {
    EGifCloseFile(gif, &error);
    throw std::runtime_error(file + ": " + what);
  };

  const int size = padded_palette_size(image.palette.size());
  std::vector<GifColorType> colours(size, GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < image.palette.size(); ++i)
    colours[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
  ColorMapObject* map = GifMakeMapObject(size, colours.data());
  if (!map) fail("no memory for the colour table");
  // Selects GIF89a only when the picture has a see-through colour, since the graphics control
  // extension that carries it needs that version.
  EGifSetGifVersion(gif, image.transparent >= 0);
  // Colour resolution 8 and background index 0, with the padded table as the global map. The
  // result is kept so the map is freed on both the success and the failure path.
  const bool described = EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  if (!described) fail("cannot write the screen description");

  if (image.transparent >= 0) {
    // No disposal, no user input, no delay, and the see-through index.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, image.transparent};
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK)
      fail("cannot write the transparency");
  }
  // One image at 0,0 covering the whole screen, not interlaced, with no local map, so the global
  // table applies.
  if (EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) != GIF_OK)
    fail("cannot write the image description");
  std::vector<GifPixelType> row(image.width);
  for (int y = 0; y < image.height; ++y) {
    // Each row is copied into a separate buffer because EGifPutLine takes a non-const pointer.
    std::copy_n(image.pixels.begin() + std::ptrdiff_t(y) * image.width, image.width, row.begin());
    if (EGifPutLine(gif, row.data(), image.width) != GIF_OK) fail("cannot write the pixels");
  }
  // Closing flushes the remaining compressed data, so a write error can first show up here.
  if (EGifCloseFile(gif, &error) != GIF_OK)
    throw std::runtime_error(file + ": " + GifErrorString(error));
  // giflib creates its files private to the owner; the game's files are for all to read
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read |
                                         perms::others_read);
}

namespace {

// Writes rows of bytes as a PNG; colour_type is PNG_COLOR_TYPE_PALETTE or
// PNG_COLOR_TYPE_RGB. No time or text chunks, so the bytes depend only on the
// picture.
void write_png_rows(const std::string& file, int width, int height, int colour_type,
                    const std::vector<std::uint8_t>& bytes, const IndexedImage* palette_source) {
  // The file is closed on every exit, including the throws below, after the libpng structs are
  // destroyed.
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) throw std::runtime_error(file + ": cannot create");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // info is only created when png exists, so one null check covers both allocation failures.
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // These must stay alive until png_write_info, which reads the palette and alpha tables.
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error(file + ": no memory");
  }
  // libpng reports errors by jumping back here. The structs are freed and the error becomes an
  // exception, and the file closes as the stack unwinds.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error(file + ": cannot write");
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, width, height, 8, colour_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette_source) {
    for (const Rgb& c : palette_source->palette) colours.push_back({c.r, c.g, c.b});
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
    if (palette_source->transparent >= 0) {
      // tRNS gives alphas by index from 0 upward, and indices past its end stay opaque. So a
      // see-through index of 3 writes {255, 255, 255, 0}.
      alphas.assign(palette_source->transparent + 1, 255);
      alphas.back() = 0;
      png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    }
  }
  png_write_info(png, info);
  // Three bytes per pixel for RGB and one index otherwise; the 1320-wide sheet has 3960-byte rows.
  const int stride = colour_type == PNG_COLOR_TYPE_RGB ? width * 3 : width;
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(bytes.data() + std::size_t(y) * stride));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

// Little-endian: put_le(out, 0x0102, 2) appends 0x02 and then 0x01.
void put_le(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

}  // namespace

void write_png(const std::string& root, const std::string& relative_path, const IndexedImage& image) {
  const std::string file = prepare_file(root, relative_path, image);
  // The image serves as both the rows and the palette source.
  write_png_rows(file, image.width, image.height, PNG_COLOR_TYPE_PALETTE, image.pixels, &image);
}

// An uncompressed 8-bit BMP: file header, info header, colour table, then the
// rows bottom-up, each padded to four bytes.
void write_bmp(const std::string& root, const std::string& relative_path, const IndexedImage& image) {
  const std::string file = prepare_file(root, relative_path, image);
  const std::uint32_t colours = std::uint32_t(image.palette.size());
  // Rounds the width up to a multiple of four: 41 becomes 44, and 40 stays 40.
  const std::uint32_t stride = (std::uint32_t(image.width) + 3) & ~3u;
  // A 14-byte file header and a 40-byte info header come first, then 4 bytes per palette colour.
  const std::uint32_t pixel_offset = 14 + 40 + 4 * colours;
  const std::uint32_t pixel_bytes = stride * std::uint32_t(image.height);
  std::string out;
  out += "BM";
  // The whole file size, followed by four reserved zero bytes.
  put_le(out, pixel_offset + pixel_bytes, 4);
  put_le(out, 0, 4);
  put_le(out, pixel_offset, 4);
  put_le(out, 40, 4);
  put_le(out, std::uint32_t(image.width), 4);
  // A positive height means the rows are stored bottom-up, which matches the loop below.
  put_le(out, std::uint32_t(image.height), 4);
  put_le(out, 1, 2);        // planes
  put_le(out, 8, 2);        // bits per pixel
  put_le(out, 0, 4);        // no compression
  put_le(out, pixel_bytes, 4);
  put_le(out, 2835, 4);     // 72 dots per inch, both ways
  put_le(out, 2835, 4);
  // Both the colours-used and important-colours counts are the palette size.
  put_le(out, colours, 4);
  put_le(out, colours, 4);
  // BMP colour entries are ordered blue, green, red, then a zero byte.
  for (const Rgb& c : image.palette) {
    out.push_back(char(c.b));
    out.push_back(char(c.g));
    out.push_back(char(c.r));
    out.push_back(0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    out.append(reinterpret_cast<const char*>(image.pixels.data()) + std::size_t(y) * image.width,
               image.width);
    // Pads each row with zeros; a 41-wide row gets 3.
    out.append(stride - image.width, '\0');
  }
  std::ofstream stream(file, std::ios::binary);
  stream.write(out.data(), std::streamsize(out.size()));
  // This one check catches both a failed open and a failed write.
  if (!stream) throw std::runtime_error(file + ": cannot write");
}

// Adds a panel without writing any file.
void add_sheet_panel(const std::string& label, const IndexedImage& image) {
  sheet_entries().push_back({label, image});
}

// ---- The contact sheet -------------------------------------------------------

namespace {

// A 3x5 font for the labels: each glyph is five rows of three bits, the top
// row first, the left pixel the highest bit. Lower case shows as upper case.
struct TinyGlyph {
  char character;
  std::uint8_t rows[5];
};

// Looked up by a linear scan. Characters not in the table are skipped when drawn.
constexpr TinyGlyph tiny_font[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'.', {0, 0, 0, 0, 2}}, {'/', {1, 1, 2, 4, 4}}, {'-', {0, 0, 7, 0, 0}}, {'_', {0, 0, 0, 0, 7}},
    {'(', {1, 2, 2, 2, 1}}, {')', {4, 2, 2, 2, 4}}, {',', {0, 0, 0, 2, 4}}, {':', {0, 2, 0, 2, 0}},
    {'+', {0, 2, 7, 2, 0}}, {'=', {0, 7, 0, 7, 0}},
};

const TinyGlyph* find_glyph(char c) {
  // Only ASCII lower case is folded to upper case.
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  for (const TinyGlyph& glyph : tiny_font)
    if (glyph.character == c) return &glyph;
  return nullptr;
}

struct RgbCanvas {
  int width, height;
  std::vector<std::uint8_t> bytes;  // RGB
  RgbCanvas(int w, int h, Rgb fill) : width(w), height(h), bytes(std::size_t(w) * h * 3) {
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
      bytes[i] = fill.r;
      bytes[i + 1] = fill.g;
      bytes[i + 2] = fill.b;
    }
  }
  void put(int x, int y, Rgb c) {
    // Points outside the canvas are dropped, so labels and pictures that overrun it are clipped
    // rather than written past the buffer.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &bytes[(std::size_t(y) * width + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  }
};

constexpr Rgb sheet_background{28, 28, 36};
constexpr Rgb label_colour{220, 220, 220};
// The label band above each picture; a 5-row glyph plus spacing fits in it.
constexpr int label_height = 8;
constexpr int gap = 10;
// A fixed sheet width. The height comes from lay_out.
constexpr int sheet_width = 1320;

void draw_label(RgbCanvas& canvas, int x, int y, const std::string& text) {
  for (char c : text) {
    if (const TinyGlyph* glyph = find_glyph(c))
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (glyph->rows[row] & (4 >> col)) canvas.put(x + col, y + row, label_colour);
    // Every character advances 4 pixels, three for the glyph and one for spacing. Unknown
    // characters still advance, leaving a blank.
    x += 4;
  }
}

// Full-screen pictures stay 1:1 so a page fits the sheet; smaller ones double.
int sheet_scale(const IndexedImage& image) {
  // A 320x200 screen stays 1:1, while a 40x80 figure is drawn at 80x160.
  return image.width >= 320 || image.height >= 200 ? 1 : 2;
}

// See-through pixels show as a checkerboard, so the eye tells them from black.
void draw_picture(RgbCanvas& canvas, int left, int top, const IndexedImage& image) {
  const int scale = sheet_scale(image);
  for (int y = 0; y < image.height * scale; ++y)
    for (int x = 0; x < image.width * scale; ++x) {
      // Integer division maps each sheet pixel back to its source pixel, so at scale 2 each source
      // pixel fills a 2x2 block.
      const int index = image.at(x / scale, y / scale);
      // The checker squares are 4 sheet pixels wide, whatever the scale.
      const bool checker = ((x / 4) + (y / 4)) % 2 == 0;
      const Rgb colour = index == image.transparent
                             ? (checker ? Rgb{96, 96, 104} : Rgb{64, 64, 72})
                             : image.palette[index];
      canvas.put(left + x, top + y, colour);
    }
}

struct Placement {
  int x, y;
};

// Shelf layout: pictures left to right in the order written, a new shelf when
// the row is full.
std::vector<Placement> lay_out(const std::vector<SheetEntry>& entries, int& height) {
  std::vector<Placement> places;
  int x = gap, y = gap, shelf = 0;
  for (const SheetEntry& entry : entries) {
    const int scale = sheet_scale(entry.image);
    // A panel is as wide as its picture or its label, whichever is wider.
    const int w = std::max(entry.image.width * scale, int(entry.label.size()) * 4);
    const int h = entry.image.height * scale + label_height;
    // The x > gap test places the first panel of a shelf even when it is wider than the sheet, so
    // a new shelf is never left empty.
    if (x > gap && x + w > sheet_width - gap) {
      x = gap;
      // The next shelf starts below the tallest panel on this one.
      y += shelf + gap;
      shelf = 0;
    }
    places.push_back({x, y});
    x += w + gap;
    shelf = std::max(shelf, h);
  }
  // With no entries the height is 10 + 0 + 10 = 20.
  height = y + shelf + gap;
  return places;
}

}  // namespace

void write_contact_sheet(const std::string& file) {
  const std::vector<SheetEntry>& entries = sheet_entries();
  int height = 0;
  const std::vector<Placement> places = lay_out(entries, height);
  // With no panels this is a blank 1320x20 sheet.
  RgbCanvas canvas(sheet_width, height, sheet_background);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    draw_label(canvas, places[i].x, places[i].y, entries[i].label);
    draw_picture(canvas, places[i].x, places[i].y + label_height, entries[i].image);
  }
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare file name has no parent folder, so folders are only created when the path names one.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  write_png_rows(file, canvas.width, canvas.height, PNG_COLOR_TYPE_RGB, canvas.bytes, nullptr);
}

}  // namespace assetgen
