// The default 256-colour VGA palette: the colours of a fresh screen page, and
// so of every menu picture. The asset generator includes this header too, so
// the pictures it makes and the page they are shown on agree to the last bit.
// Standalone on purpose: it depends on nothing else of the game.
#pragma once

#include <array>
#include <cstdint>

namespace platform::vga {

struct Rgb {
  std::uint8_t red, green, blue;
};

namespace detail {

// The VGA colour converter has six bits per channel (0-63). We widen each
// value to eight bits as v * 255 / 63 rounded to the nearest whole number, so
// that 63 is full 255 and 42 (the dark EGA colours) is exactly 170.
constexpr std::uint8_t widen(int six_bit) {
  return static_cast<std::uint8_t>((six_bit * 255 + 31) / 63);
}

constexpr Rgb widen(int red, int green, int blue) {
  return Rgb{widen(red), widen(green), widen(blue)};
}

// Entries 0-15: the sixteen text-mode colours.
constexpr int text_colours[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};

// Entries 16-31: a ramp of greys from black to white.
constexpr int grey_ramp[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// Entries 32-247: nine wheels of 24 hues. Each wheel is made of five channel
// levels, from its lowest to its brightest: three brightnesses, each in a
// strong, a pale and a paler saturation.
constexpr int wheel_levels[9][5] = {
    {0, 16, 31, 47, 63},  {31, 39, 47, 55, 63},  {45, 49, 54, 58, 63},
    {0, 7, 14, 21, 28},   {14, 17, 21, 24, 28},  {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},    {8, 10, 12, 14, 16},   {11, 12, 13, 15, 16}};

// A wheel walks blue, magenta, red, yellow, green, cyan and back toward blue,
// one channel moving a level at a time; the numbers pick the wheel's levels.
constexpr int wheel_steps[24][3] = {
    {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
    {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
    {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}};

constexpr std::array<Rgb, 256> make_palette() {
  std::array<Rgb, 256> palette{};  // entries 248-255 stay black
  for (int i = 0; i < 16; ++i) {
    palette[i] = widen(text_colours[i][0], text_colours[i][1], text_colours[i][2]);
    palette[16 + i] = widen(grey_ramp[i], grey_ramp[i], grey_ramp[i]);
  }
  for (int wheel = 0; wheel < 9; ++wheel) {
    for (int step = 0; step < 24; ++step) {
      const int* levels = wheel_levels[wheel];
      const int* pick = wheel_steps[step];
      palette[32 + wheel * 24 + step] = widen(levels[pick[0]], levels[pick[1]], levels[pick[2]]);
    }
  }
  return palette;
}

}  // namespace detail

inline constexpr std::array<Rgb, 256> palette = detail::make_palette();

// The same colour as 0xFFRRGGBB, the form the screen page keeps.
constexpr std::uint32_t argb(int index) {
  const Rgb& c = palette[static_cast<std::size_t>(index) & 255];
  return 0xFF000000u | (std::uint32_t(c.red) << 16) | (std::uint32_t(c.green) << 8) | c.blue;
}

}  // namespace platform::vga
