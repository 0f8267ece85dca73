// The 8x8 code-page-437 font that print_text draws with: 256 glyphs, one byte
// per row, the leftmost pixel in the high bit. Generated at build time.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

using Glyph = std::array<std::uint8_t, 8>;

extern const std::array<Glyph, 256> font8x8;

}  // namespace platform
