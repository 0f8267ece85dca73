// The lines the game writes to a platform's trace (the headless runner prints
// them): what a person reads to follow a fight frame by frame.
#pragma once

#include <string>
#include <string_view>

#include "model/records.h"

namespace game {

// A text as the trace shows it: an empty one as "-".
std::string_view trace_text(std::string_view text);
std::string_view trace_flag(bool flag);  // "oui" or "non"

// "round <stage> <game_mode> level <level> timer <timer>"
std::string round_trace_line(const World& world);

// "frame <frame_clock> <facing> <timer> A <fighter> B <fighter>", each fighter
// as "<posture> <frame_name> <column> <weapon_row> <weapon_col> <energy>
// <score> <move_lock>".
std::string frame_trace_line(const World& world);

}  // namespace game
