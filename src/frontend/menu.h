// The band menu shared by the main menu, the stage choice and the option
// pages: nine rows of 26 characters printed white on black at column 8 over
// whatever picture the page shows, then a wait for a key and the entries'
// digit keys tested in order.
#pragma once

#include <span>
#include <string_view>

#include "frontend/screens.h"
#include "model/assets.h"

namespace game {

struct MenuRow {
  int row;
  std::string_view text;  // 26 characters: paints the whole band of the menu
};

// A menu entry: its digit key, and what choosing it does; it returns where
// the game goes on.
struct MenuEntry {
  char key;
  Screen (*choose)(World&, platform::Platform&);
};

// An entry that only leads to another screen.
template <Screen next>
Screen go_to(World&, platform::Platform&) {
  return next;
}

// Every band row covers the whole band, so a page printed over another
// leaves nothing of it behind.
consteval bool fills_the_band(std::span<const MenuRow> rows) {
  for (const MenuRow& row : rows)
    if (row.text.size() != 26) return false;
  return true;
}

// Prints the rows and waits for a key; the keys are then tested in the
// table's order and the first one held decides. A key that decides nothing
// (or was let go before it was looked at) only redraws the rows.
Screen run_menu(World& world, platform::Platform& p, std::span<const MenuRow> rows,
                std::span<const MenuEntry> entries);

// "screen <name>" in the trace, as a screen is entered.
void trace_screen(platform::Platform& p, Screen screen);

}  // namespace game
