// Whole text cells painted in the text colour: the panel's erasers, the
// end-game patches, the energy fields' covers and the bars under the end
// messages are rows of full blocks.
#pragma once

#include "platform/platform.h"

namespace game {

// The code-page-437 full block: its glyph covers all 64 pixels of its cell,
// so it paints the whole cell in the text colour whatever the background.
inline constexpr int full_block = 219;

// `count` full blocks from the cell at `row`, `column`.
inline void print_blocks(platform::Platform& p, int row, int column, int count) {
  p.locate_text(row, column);
  p.print_text(platform::Platform::repeat_char(count, full_block));
}

}  // namespace game
