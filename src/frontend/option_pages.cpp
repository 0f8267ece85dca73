// The option pages print their choices in the main menu's band, over the
// title picture the menu left on the page.
#include "frontend/menu.h"
#include "frontend/pages.h"
#include "model/assets.h"

namespace game {
namespace {

using platform::Platform;

constexpr MenuRow sound_rows[] = {
    {14, "                          "}, {15, "                          "},
    {16, "          SOUND           "}, {17, "                          "},
    {18, "                          "}, {19, "     1- SOUND EFFECTS     "},
    {20, "     2- MUSIC             "}, {21, "                          "},
    {22, "                          "},
};

constexpr MenuRow display_rows[] = {
    {14, "                          "}, {15, "                          "},
    {16, "          DISPLAY         "}, {17, "                          "},
    {18, "                          "}, {19, "     1- FULLSCREEN        "},
    {20, "     2- WINDOWS MODE      "}, {21, "                          "},
    {22, "                          "},
};

static_assert(fills_the_band(sound_rows) && fills_the_band(display_rows));

// The theme loops through the menus and the fights, and the fights keep
// their effects silent so that they do not talk over it.
Screen choose_music(World& w, Platform& p) {
  if (!w.options.music) {
    w.options.music = true;
    w.media.theme_sound = p.open_sound(assets::theme);
    p.loop_sound(w.media.theme_sound);
  }
  return Screen::display_options;
}

// Leaving the music also ends any claim of the credits on the theme.
Screen choose_sound_effects(World& w, Platform& p) {
  if (w.options.music) p.stop_sound(w.media.theme_sound);
  w.options.music = false;
  w.options.credits_theme = false;
  return Screen::display_options;
}

// The option remembers the player's last choice, not what the display does:
// Alt+Enter switches the display behind its back. Full screen chosen anew
// shows the title in the new display before the menu comes back.
Screen choose_fullscreen(World& w, Platform& p) {
  if (w.options.fullscreen) return Screen::main_menu;
  w.options.fullscreen = true;
  p.set_fullscreen(true);
  return Screen::title_screen;
}

Screen choose_window(World& w, Platform& p) {
  if (w.options.fullscreen) {
    p.set_fullscreen(false);
    w.options.fullscreen = false;
  }
  return Screen::main_menu;
}

// Music is looked at first: with both keys held the music wins.
constexpr MenuEntry sound_entries[] = {
    {'2', choose_music},
    {'1', choose_sound_effects},
};

constexpr MenuEntry display_entries[] = {
    {'1', choose_fullscreen},
    {'2', choose_window},
};

}  // namespace

Screen sound_options(World& w, Platform& p) {
  trace_screen(p, Screen::sound_options);
  return run_menu(w, p, sound_rows, sound_entries);
}

Screen display_options(World& w, Platform& p) {
  trace_screen(p, Screen::display_options);
  return run_menu(w, p, display_rows, display_entries);
}

}  // namespace game
