// Build-time tool: writes the game's 8x8 code-page-437 font as C++ source.
//
// The glyphs come from a public-domain 8x8 console font (PSF1, gzip-packed)
// through its Unicode table: for each of the 256 code-page-437 characters the
// tool looks up the Unicode character it stands for. The few characters that
// such a font may lack are drawn in a small table of our own below.
//
// Usage: make_font <font.psf.gz> <output.cpp>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Glyph = std::array<std::uint8_t, 8>;

// The Unicode character of each code-page-437 code. 0 is the blank cell.
constexpr char16_t cp437_unicode[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Our own drawings of the characters a console font may not carry (one
// byte per row, the leftmost pixel in the high bit).
const std::map<int, Glyph> own_glyphs = {
    {0, {0, 0, 0, 0, 0, 0, 0, 0}},                                // blank
    {16, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},       // triangle right
    {17, {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},       // triangle left
    {158, {0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC7}},      // peseta sign
    {169, {0x00, 0x00, 0x00, 0xFC, 0xC0, 0xC0, 0x00, 0x00}},      // reversed not sign
    {236, {0x00, 0x00, 0x7E, 0xDB, 0xDB, 0x7E, 0x00, 0x00}},      // infinity
    {239, {0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},      // intersection
    {240, {0x00, 0xFC, 0x00, 0x00, 0xFC, 0x00, 0xFC, 0x00}},      // identical to
};

std::optional<std::vector<std::uint8_t>> read_gzip(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> data;
  std::uint8_t buffer[4096];
  int got = 0;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0)
    data.insert(data.end(), buffer, buffer + got);
  const bool ok = got == 0;
  gzclose(file);
  if (!ok) return std::nullopt;
  return data;
}

// The glyphs of a PSF1 font with 8-row cells, and the Unicode characters
// each glyph stands for.
struct ConsoleFont {
  std::vector<Glyph> glyphs;
  std::map<char16_t, int> glyph_of;
};

std::optional<ConsoleFont> parse_psf1(const std::vector<std::uint8_t>& data) {
  constexpr std::uint8_t mode_512 = 0x01, mode_table = 0x02, mode_sequences = 0x04;
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04 || data[3] != 8) return std::nullopt;
  const int mode = data[2];
  if (!(mode & (mode_table | mode_sequences))) return std::nullopt;
  const std::size_t count = (mode & mode_512) ? 512 : 256;
  std::size_t at = 4;
  if (data.size() < at + count * 8) return std::nullopt;
  ConsoleFont font;
  for (std::size_t g = 0; g < count; ++g, at += 8) {
    Glyph glyph;
    for (int row = 0; row < 8; ++row) glyph[row] = data[at + row];
    font.glyphs.push_back(glyph);
  }
  // The table: per glyph, single characters, then optional sequences each
  // led by 0xFFFE, ended by 0xFFFF. Only the single characters matter here.
  std::size_t glyph = 0;
  bool in_sequence = false;
  for (; at + 1 < data.size() && glyph < count; at += 2) {
    const char16_t unit = char16_t(data[at] | (data[at + 1] << 8));
    if (unit == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (unit == 0xFFFE) {
      in_sequence = true;
    } else if (!in_sequence) {
      font.glyph_of.emplace(unit, int(glyph));
    }
  }
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_font <font.psf.gz> <output.cpp>\n");
    return 2;
  }
  const auto data = read_gzip(argv[1]);
  const auto font = data ? parse_psf1(*data) : std::nullopt;
  if (!font) {
    std::fprintf(stderr, "make_font: %s is not a readable 8x8 PSF1 font with a Unicode table\n",
                 argv[1]);
    return 1;
  }
  std::ofstream out(argv[2]);
  out << "// Generated at build time by make_font from a public-domain console font.\n"
         "#include \"platform/font.h\"\n\n"
         "namespace platform {\n\n"
         "const std::array<Glyph, 256> font8x8 = {{\n";
  for (int code = 0; code < 256; ++code) {
    Glyph glyph{};
    if (auto found = font->glyph_of.find(cp437_unicode[code]); found != font->glyph_of.end()) {
      glyph = font->glyphs[found->second];
    } else if (auto own = own_glyphs.find(code); own != own_glyphs.end()) {
      glyph = own->second;
    } else {
      std::fprintf(stderr, "make_font: the font has no glyph for code %d\n", code);
      return 1;
    }
    out << "    {{";
    for (int row = 0; row < 8; ++row) out << (row ? ", " : "") << int(glyph[row]);
    out << "}},  // " << code << "\n";
  }
  out << "}};\n\n}  // namespace platform\n";
  return out ? 0 : 1;
}
