// The sound effects of a fight: every blow, clash, fall and bounce goes
// through here, so that choosing the theme as music silences them all.
#pragma once

#include <string>

#include "model/records.h"
#include "platform/platform.h"

namespace game {

// Plays a sound effect of the fight, unless the theme was chosen as music:
// then every effect is silent.
void play_fight_sound(const World& world, platform::Platform& p, const std::string& path);

}  // namespace game
