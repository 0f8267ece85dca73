// The first stretch of every fight frame's drawing: the floor strip over the
// fighters' band, the score panel on row 6, both energy fields in the top
// corners, the covers of the end of the game, and the version caption.
//
// The page is never cleared during a fight: the stage picture, drawn once a
// round, carries both full energy fields, and every frame only paints over
// it. The panel's fields are painted over with colour-1 blocks and their
// digits printed on top in colour 3; an energy block is gone for good once it
// is painted over.
#pragma once

#include <string>

#include "model/panel.h"
#include "model/records.h"
#include "platform/platform.h"

namespace game {

// The score as the panel shows it: five digits with leading zeros.
std::string score_digits(int score);

// At a round's set-up: the panel's starting texts, zero scores and the level
// or the timer, printed on whole cells. The first frame paints the fields
// over them before anything is shown.
void print_panel_start(const World& world, platform::Platform& p);

// At draw_frame: the band the fighters stand in repainted, its left edge from
// the foreground strip, the rest from the floor strip.
void draw_floor_strip(const World& world, platform::Platform& p);

// The panel's three fields painted over in colour 1, ready for their digits.
void erase_panel_fields(platform::Platform& p);

// In the sorcerer encounter, the closing scene and a lost one-player game:
// the end-game patches and both energy fields covered whole.
void cover_for_end_game(const World& world, platform::Platform& p);

// Before the panel's numbers: a score past 99999 starts again from 0.
void keep_scores_in_panel(World& world);

// At panel_numbers: the level (one-player) or the timer (two-player), the
// scores, the energy fields and, while asked for, the version caption.
void draw_panel(const World& world, platform::Platform& p);

}  // namespace game
