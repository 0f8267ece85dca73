// The information pages: three pages of control help, the story and the
// credits. Each is a cleared page with its pictures and texts; it stays until
// Esc or Enter, and any other key draws it again.
#include <span>
#include <string>
#include <string_view>

#include "frontend/menu.h"
#include "frontend/pages.h"
#include "model/assets.h"

namespace game {
namespace {

using platform::Platform;

constexpr int white = 15;
// The gamepad lines stand out from the keys in red, a light red that reads on
// the black cells (about 6:1; the dark red 4 gave under 3:1).
constexpr int gamepad_red = 12;
constexpr int enter = 13;

struct PagePicture {
  const char* file;
  int x;  // the picture's top-left pixel
  int y;
};

struct PageText {
  int row;
  int column;
  std::string_view text;
  int colour = white;
  int glyph = 0;  // a character code printed after the text (an arrow), 0 for none
};

struct InfoPage {
  std::span<const PagePicture> pictures;
  std::span<const PageText> texts;
};

consteval bool fits_on_the_screen(std::span<const PageText> texts) {
  for (const PageText& t : texts) {
    const int width = static_cast<int>(t.text.size()) + (t.glyph != 0 ? 1 : 0);
    if (t.row < 1 || t.row > 25 || t.column < 1 || t.column - 1 + width > 40) return false;
  }
  return true;
}

// ---- Control help ---------------------------------------------------------

// Each of the three pages says at its foot where Enter leads: the next page
// from the first two, the menu from the third.

constexpr PagePicture player_pictures[] = {
    {assets::portrait_a, 0, 0},
    {assets::portrait_b, 280, 0},
};

// Each player's keys in a block one cell in from its edge of the screen, so
// no text runs against the window's border. Player B's directions are the
// arrow keys, shown by their own glyphs; only the right Shift attacks (the
// left one with an arrow just walks), so the page names it.
constexpr int a_keys = 2, b_keys = 24;
constexpr PageText keys_texts[] = {
    {2, 13, "CONTROLS KEYS"},
    {10, a_keys, " PLAYER A"},
    {12, a_keys, "UP............I"},
    {13, a_keys, "DOWN..........K"},
    {14, a_keys, "LEFT..........J"},
    {15, a_keys, "RIGHT.........L"},
    {17, a_keys, "ATTACK....SPACE"},
    {18, a_keys, " or GAMEPAD 1", gamepad_red},
    {10, b_keys, "        PLAYER B"},
    {12, b_keys, "UP.............", white, 24},
    {13, b_keys, "DOWN...........", white, 25},
    {14, b_keys, "LEFT...........", white, 27},
    {15, b_keys, "RIGHT..........", white, 26},
    {17, b_keys, "ATTACK....RSHIFT"},
    {18, b_keys, " or GAMEPAD 2", gamepad_red},
    {20, 10, "ABORT GAME...........ESC"},
    {22, 10, "NEXT PAGE..........ENTER"},
};

// The diagrams show a fighter facing right with the stick's eight directions
// around him; each caption stands on the side of the direction it names.
constexpr PagePicture moving_diagram[] = {{assets::moving_diagram, 100, 40}};
constexpr PagePicture fighting_diagram[] = {{assets::fighting_diagram, 100, 40}};

constexpr PageText moving_texts[] = {
    {2, 13, "MOVING CONTROLS"},
    {5, 19, "jump"},                        // up
    {7, 8, "protect"}, {8, 11, "head"},     // up-back
    {7, 27, "protect"}, {8, 27, "body"},    // up-forward
    {12, 9, "move"}, {13, 9, "back"},       // back
    {12, 29, "move"}, {13, 29, "forward"},  // forward
    {18, 11, "roll"}, {19, 11, "back"},     // down-back
    {18, 27, "roll"}, {19, 27, "front"},    // down-forward
    {21, 18, "crouch"},                     // down
    {23, 10, "NEXT PAGE..........ENTER"},
};

constexpr PageText fighting_texts[] = {
    {2, 13, "FIGHTING CONTROLS"},
    {3, 13, "(with attack key)"},
    {5, 16, "neck chop"},                                    // up
    {7, 9, "web of"}, {8, 9, "death"},                       // up-back
    {7, 27, "head"}, {8, 27, "butt"},                        // up-forward
    {12, 7, "flying"}, {13, 9, "neck"}, {14, 9, "chop"},     // back
    {12, 29, "body"}, {13, 29, "chop"},                      // forward
    {18, 7, "overhead"}, {19, 11, "chop"},                   // down-back
    {19, 27, "kick "},                                       // down-forward
    {21, 17, "leg chop"},                                    // down
    {23, 10, "GOTO MENU..........ENTER"},
};

// ---- The story ------------------------------------------------------------

constexpr PageText story_texts[] = {
    {2, 1, "Long ago, in the kingdom of KORVALEN,"},
    {3, 1, "the sorcerer Drevkhal stole away the"},
    {4, 1, "princess Aelis and shut her in his"},
    {5, 1, "hall beyond the wasteland. Eight"},
    {6, 1, "champions sold him their swords and"},
    {7, 1, "keep the road to his door, each one"},
    {8, 1, "deadlier than the last. No army dared"},
    {9, 1, "follow them. One warrior alone took up"},
    {10, 1, "the blade and set out."},
    {12, 1, "Cross the wasteland and the forest,"},
    {13, 1, "the throne room and the arena."},
    {15, 1, "Face the eight champions one by one."},
    {16, 1, "Fall once and the road begins again"},
    {17, 1, "from the first. A head struck clean"},
    {18, 1, "ends a duel at once."},
    {20, 1, "Then slip past the sorcerer's fire"},
    {21, 1, "and bring the princess home."},
    {23, 1, "Draw your sword, warrior. Fight well!"},
};

// ---- The credits ----------------------------------------------------------

constexpr PagePicture team_picture[] = {{assets::credits, 0, 0}};

// The right-hand column, ten cells wide beside the team picture, then the
// team and its people beneath it.
constexpr PageText credits_texts[] = {
    {3, 31, " KORVALEN "},
    {6, 31, "    PC    "},
    {7, 31, "  version "},
    {9, 31, "  ASHWYN  "},
    {10, 31, " WORKSHOP "},
    {12, 31, "   1988   "},
    {14, 31, "  QM 2012 "},
    {15, 31, " http://  "},
    {16, 31, "   www.   "},
    {17, 31, " korvalen "},
    {18, 31, " .example "},
    {21, 1, "          the KORVALEN team           "},
    {23, 1, " Code: Maren Ostvik and Teodor Quill"},
    {24, 1, " Art and music: Ilsa Brannoch"},
};

static_assert(fits_on_the_screen(keys_texts) && fits_on_the_screen(moving_texts) &&
              fits_on_the_screen(fighting_texts) && fits_on_the_screen(story_texts) &&
              fits_on_the_screen(credits_texts));

constexpr InfoPage keys_page{player_pictures, keys_texts};
constexpr InfoPage moving_page{moving_diagram, moving_texts};
constexpr InfoPage fighting_page{fighting_diagram, fighting_texts};
constexpr InfoPage story{{}, story_texts};
constexpr InfoPage credits{team_picture, credits_texts};

// ---- Drawing and leaving --------------------------------------------------

// A cleared menu page (white text on black cells), its pictures at their own
// size, then its texts.
void draw_page(Platform& p, const InfoPage& page) {
  p.set_screen_mode(platform::ScreenMode::colours_256);
  p.clear_screen(0);
  for (const PagePicture& picture : page.pictures) {
    p.draw_image(p.load_image(picture.file), picture.x, picture.y);
  }
  for (const PageText& t : page.texts) {
    p.set_text_colour(t.colour);
    p.locate_text(t.row, t.column);
    std::string text(t.text);
    if (t.glyph != 0) text += p.char_string(t.glyph);
    p.print_text(text, false);
  }
}

// Shows the page and waits for a key: true when it is Esc or Enter, which
// leave the page. A key let go before it is looked at leaves nothing.
bool shown_and_left(Platform& p) {
  p.show_frame();
  p.wait_key();
  return p.key_held(platform::esc_key) || p.key_held(enter);
}

Screen show_until_left(Platform& p, Screen at, const InfoPage& page, Screen next) {
  trace_screen(p, at);
  do draw_page(p, page);
  while (!shown_and_left(p));
  return next;
}

}  // namespace

Screen controls_keys(World&, Platform& p) {
  return show_until_left(p, Screen::controls_keys, keys_page, Screen::moving_controls);
}

Screen moving_controls(World&, Platform& p) {
  return show_until_left(p, Screen::moving_controls, moving_page, Screen::fighting_controls);
}

Screen fighting_controls(World&, Platform& p) {
  return show_until_left(p, Screen::fighting_controls, fighting_page, Screen::main_menu);
}

Screen story_page(World&, Platform& p) {
  return show_until_left(p, Screen::story_page, story, Screen::main_menu);
}

// The credits play the theme while they stand, unless it already plays as
// the music, which they then leave alone. A redraw lets it play on.
Screen credits_page(World& w, Platform& p) {
  trace_screen(p, Screen::credits_page);
  for (;;) {
    if (!w.options.credits_theme && !w.options.music) {
      w.media.theme_sound = p.open_sound(assets::theme);
      p.loop_sound(w.media.theme_sound);
    }
    draw_page(p, credits);
    if (shown_and_left(p)) break;
    w.options.credits_theme = true;
  }
  w.options.credits_theme = false;
  if (!w.options.music) p.stop_sound(w.media.theme_sound);
  return Screen::main_menu;
}

}  // namespace game
