/*
 * Prints the menu rows and waits for a key, looping until a held key matches an entry; that
 * entry's chooser then returns the next screen.
 */
#include "frontend/menu.h"

#include <string>

namespace game {

using platform::Platform;

Screen run_menu(World& w, Platform& p, std::span<const MenuRow> rows,
                std::span<const MenuEntry> entries) {
  for (;;) {
    p.set_text_colour(15);
    for (const MenuRow& row : rows) {
      p.locate_text(row.row, 8);
      p.print_text(row.text);
    }
    p.show_frame();
    p.wait_key();
    for (const MenuEntry& entry : entries)
      if (p.key_held(entry.key)) return entry.choose(w, p);
  }
}

void trace_screen(Platform& p, Screen screen) {
  // The trace line is built only while tracing is on.
  if (p.tracing()) p.trace("screen " + std::string(name(screen)));
}

}  // namespace game
