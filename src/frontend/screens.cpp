#include "frontend/screens.h"

#include <optional>
#include <span>
#include <string_view>

namespace game {
namespace {

using platform::Platform;
using platform::ScreenMode;

constexpr const char* title_picture = "PC/menu/titre.gif";
constexpr const char* theme = "PC/sound/theme.ogg";

struct MenuRow {
  int row;
  std::string_view text;  // 26 characters: paints the whole band of the menu
};

// A menu entry: its digit key, what choosing it sets, and where it leads.
// An entry with nowhere to lead yet is still chosen by its key (the keys
// after it are not looked at) and the menu simply waits again.
struct MenuEntry {
  char key;
  void (*choose)(World&);
  std::optional<Screen> next;
};

void start_one_player_game(World& w) {
  w.round.stage = Stage::trone;
  w.ladder.level = 0;
  w.round.game_mode = GameMode::solo;
  w.ladder.sorcerer_state = SorcererState::non;
  w.ladder.closing_scene = false;
}

void start_two_player_game(World& w) {
  w.ladder.level = 0;
  w.round.game_mode = GameMode::vs;
  w.round.timer = 60;
  w.ladder.sorcerer_state = SorcererState::non;
  w.ladder.closing_scene = false;
}

void choose_wasteland_forest(World& w) { w.round.stage = Stage::plaine; }
void choose_throne_arena(World& w) { w.round.stage = Stage::trone; }
void choose_nothing(World&) {}

constexpr MenuRow main_menu_rows[] = {
    {14, "        1- 1 player       "}, {15, "        2- 2 players      "},
    {16, "                          "}, {17, "        3- options        "},
    {18, "        4- controls       "}, {19, "        5- story          "},
    {20, "        6- credits        "}, {21, "                          "},
    {22, "        7- EXIT           "},
};

// Entries 3 to 6 lead to the option and information pages, which the menu
// does not have yet.
constexpr MenuEntry main_menu_entries[] = {
    {'1', start_one_player_game, Screen::round_setup},
    {'2', start_two_player_game, Screen::stage_choice},
    {'3', choose_nothing, std::nullopt},
    {'4', choose_nothing, std::nullopt},
    {'5', choose_nothing, std::nullopt},
    {'6', choose_nothing, std::nullopt},
    {'7', choose_nothing, Screen::program_end},
};

constexpr MenuRow stage_choice_rows[] = {
    {14, "                          "}, {15, "        SELECT STAGE      "},
    {16, "                          "}, {17, "     1- WASTELAND-FOREST  "},
    {18, "                          "}, {19, "     2- THRONE-ARENA      "},
    {20, "                          "}, {21, "        6- back           "},
    {22, "                          "},
};

// The other stage of each pair comes with the next round.
constexpr MenuEntry stage_choice_entries[] = {
    {'1', choose_wasteland_forest, Screen::round_setup},
    {'2', choose_throne_arena, Screen::round_setup},
    {'6', choose_nothing, Screen::main_menu},
};

void trace_screen(Platform& p, Screen screen) {
  if (p.tracing()) p.trace("screen " + std::string(name(screen)));
}

// Prints the rows over the picture and waits for a key; the keys are then
// tested in the table's order and the first one held decides. A key that
// decides nothing (or was let go before it was looked at) only redraws the
// rows: the picture is drawn once per entry to the screen.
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
    for (const MenuEntry& entry : entries) {
      if (!p.key_held(entry.key)) continue;
      if (!entry.next) break;
      entry.choose(w);
      return *entry.next;
    }
  }
}

}  // namespace

void start_up(World& w, Platform& p) {
  p.set_screen_mode(ScreenMode::colours_256);
  p.set_window_title("KORVALEN PC");
  p.set_window_icon(p.load_image("PC/menu/icone.gif"));
  w.options.fullscreen = false;
  w.options.music = false;
  w.options.credits_theme = false;
  w.a.score = 0;
  w.b.score = 0;

  // The splash: four seconds, or until a key goes down.
  w.media.screen_image = p.load_image("PC/menu/quon.gif");
  p.draw_image(w.media.screen_image);
  p.show_frame();
  p.sleep_seconds(4);
}

Screen title_screen(World& w, Platform& p) {
  trace_screen(p, Screen::title_screen);
  p.set_screen_mode(ScreenMode::colours_256);
  w.media.screen_image = p.load_image(title_picture);
  p.draw_image(w.media.screen_image);
  // The theme plays on the title whatever the music option says. The platform
  // gives every opening of the theme the same clip, so this stop always
  // reaches the theme that plays, however often the title is shown.
  w.media.theme_sound = p.open_sound(theme, "sync");
  p.loop_sound(w.media.theme_sound);
  p.show_frame();
  p.wait_key();
  p.stop_sound(w.media.theme_sound);
  return Screen::main_menu;
}

Screen main_menu(World& w, Platform& p) {
  trace_screen(p, Screen::main_menu);
  p.set_screen_mode(ScreenMode::colours_256);
  p.clear_screen(0);
  w.media.screen_image = p.load_image(title_picture);
  // The menus keep the default colours: the picture takes the page's palette.
  p.copy_palette(platform::screen_page, w.media.screen_image);
  p.draw_image(w.media.screen_image);
  return run_menu(w, p, main_menu_rows, main_menu_entries);
}

Screen stage_choice(World& w, Platform& p) {
  trace_screen(p, Screen::stage_choice);
  return run_menu(w, p, stage_choice_rows, stage_choice_entries);
}

void program_end(Platform& p) {
  trace_screen(p, Screen::program_end);
  p.end_program();
}

}  // namespace game
