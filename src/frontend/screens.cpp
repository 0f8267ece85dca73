#include "frontend/screens.h"

#include "frontend/menu.h"
#include "model/arena.h"
#include "model/assets.h"

namespace game {
namespace {

using platform::Platform;
using platform::ScreenMode;


Screen start_one_player_game(World& w, Platform&) {
  w.round.stage = one_player_first_stage;
  w.ladder.level = 0;
  w.round.game_mode = GameMode::solo;
  w.ladder.sorcerer_state = SorcererState::non;
  w.ladder.closing_scene = false;
  return Screen::round_setup;
}

Screen start_two_player_game(World& w, Platform&) {
  w.ladder.level = 0;
  w.round.game_mode = GameMode::vs;
  w.round.timer = round_time;
  w.ladder.sorcerer_state = SorcererState::non;
  w.ladder.closing_scene = false;
  return Screen::stage_choice;
}

Screen choose_wasteland_forest(World& w, Platform&) {
  w.round.stage = Stage::plaine;
  return Screen::round_setup;
}

Screen choose_throne_arena(World& w, Platform&) {
  w.round.stage = Stage::trone;
  return Screen::round_setup;
}

constexpr MenuRow main_menu_rows[] = {
    {14, "        1- 1 player       "}, {15, "        2- 2 players      "},
    {16, "                          "}, {17, "        3- options        "},
    {18, "        4- controls       "}, {19, "        5- story          "},
    {20, "        6- credits        "}, {21, "                          "},
    {22, "        7- EXIT           "},
};

constexpr MenuEntry main_menu_entries[] = {
    {'1', start_one_player_game},
    {'2', start_two_player_game},
    {'3', go_to<Screen::sound_options>},
    {'4', go_to<Screen::controls_keys>},  // the first of the three control pages
    {'5', go_to<Screen::story_page>},
    {'6', go_to<Screen::credits_page>},
    {'7', go_to<Screen::program_end>},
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
    {'1', choose_wasteland_forest},
    {'2', choose_throne_arena},
    {'6', go_to<Screen::main_menu>},
};

static_assert(fills_the_band(main_menu_rows) && fills_the_band(stage_choice_rows));

}  // namespace

void start_up(World& w, Platform& p) {
  p.set_screen_mode(ScreenMode::colours_256);
  p.set_window_title("KORVALEN PC");
  p.set_window_icon(p.load_image(assets::window_icon));
  w.options.fullscreen = false;
  w.options.music = false;
  w.options.credits_theme = false;
  w.a.score = 0;
  w.b.score = 0;

  // The splash: four seconds, or until a key goes down.
  p.draw_image(p.load_image(assets::splash));
  p.show_frame();
  p.sleep_seconds(4);
}

Screen title_screen(World& w, Platform& p) {
  trace_screen(p, Screen::title_screen);
  p.set_screen_mode(ScreenMode::colours_256);
  p.draw_image(p.load_image(assets::title));
  // The theme plays on the title whatever the music option says. The platform
  // gives every opening of the theme the same clip, so this stop always
  // reaches the theme that plays, however often the title is shown.
  w.media.theme_sound = p.open_sound(assets::theme);
  p.loop_sound(w.media.theme_sound);
  p.show_frame();
  p.wait_key();
  p.stop_sound(w.media.theme_sound);
  return Screen::main_menu;
}

Screen show_main_menu(World& w, Platform& p) {
  trace_screen(p, Screen::main_menu);
  p.set_screen_mode(ScreenMode::colours_256);
  p.clear_screen(0);
  const platform::ImageHandle title = p.load_image(assets::title);
  // The menus keep the default colours: the picture takes the page's palette.
  p.copy_palette(platform::screen_page, title);
  p.draw_image(title);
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
