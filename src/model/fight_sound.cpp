/*
 * Plays each fight sound effect only while the theme is not chosen as music.
 */
#include "model/fight_sound.h"

namespace game {

void play_fight_sound(const World& world, platform::Platform& p, const std::string& path) {
  if (!world.options.music) p.play_sound(path);
}

}  // namespace game
