// The records every part of the game reads and writes, held together in one
// World that is passed by reference: the two fighters, the round, the
// one-player ladder, the computer opponent's memory, the scene after a death,
// the options and the handles of the pictures and sounds.
//
// Every field starts as the game starts: numbers 0, texts empty (`none`),
// flags no. Fields whose vocabulary has no empty text (the facing, the stage,
// the game mode...) start at their first value; nothing reads them before a
// menu or a round's set-up gives them their own.
//
// Numbers are whole. The frame clock and the times taken from it are 64-bit,
// so a round left open for days (a won game waits for Esc) keeps counting.
#pragma once

#include <cstdint>

#include "model/vocab.h"
#include "platform/platform.h"

namespace game {

using Clock = std::int64_t;

struct Fighter {
  int score = 0;
  int column = 0;  // left edge of the fighter's 40-pixel cell, in text columns
  int weapon_row = 0;
  int weapon_col = 0;
  // The four hit zones: the row of each, and the column the opponent's weapon
  // must reach to touch it.
  int head_row = 0;
  int neck_row = 0;
  int body_row = 0;
  int legs_row = 0;
  int head_col = 0;
  int neck_col = 0;
  int body_col = 0;
  int legs_col = 0;
  Posture posture = Posture::none;
  Clock move_start = 0;
  bool move_lock = false;
  bool neck_exposed = false;
  int energy = 0;
  int idle_frames = 0;
  int walk_forward_step = 0;
  int walk_back_step = 0;
  bool crouched = false;
  bool body_guard_raised = false;
  bool head_guard_raised = false;
  bool walking_off = false;
  bool time_bonus = false;
  bool bleeding = false;
  int neck_spurt_frame = 0;
  int stick_x = 0;
  int stick_y = 0;
  StickDirection direction = StickDirection::none;
  bool attack_held = false;
  SpriteFrame frame_name = SpriteFrame::none;
  DrawVariant draw_variant = DrawVariant::normal;
  platform::ImageHandle sprite_image = 0;
  int draw_x = 0;
  int draw_y = 0;
};

struct RoundState {
  Stage stage = Stage::plaine;
  GameMode game_mode = GameMode::solo;
  int timer = 0;
  Facing facing = Facing::normal;
  Clock frame_clock = 0;
  bool walk_in = false;
  Clock timer_tick = 0;
  bool time_out = false;
  bool round_pause = false;
  bool round_pause_done = false;
  bool show_version = false;
};

struct LadderState {
  int level = 0;
  SorcererState sorcerer_state = SorcererState::non;
  GameResult game_result = GameResult::encours;
  bool sorcerer_walk_in = false;
  bool closing_scene = false;
};

struct OpponentMemory {
  int cycle_step = 0;
  int head_knockdowns = 0;
  int neck_wounds = 0;
  int legs_hits = 0;
};

struct EffectsState {
  int head_y = 0;
  // The severed head's x in pixels, where it is drawn and where the goblin
  // and the right-hand trees look for it.
  int head_x = 0;
  // The text column the head flies over; each drawing of the flight places
  // head_x from it afresh, so a column is never turned into pixels twice.
  int head_column = 0;
  bool goblin_phase = false;
  int goblin_x = 0;
  int head_frame = 0;
  int goblin_frame = 0;
  bool head_kicked = false;
  bool laugh_started = false;
  bool laugh_done = false;
};

// Kept for the run, never stored.
struct GameOptions {
  bool fullscreen = false;
  bool music = false;  // the theme plays, and every sound effect of a fight is silent
  bool credits_theme = false;
};

struct MediaHandles {
  platform::SoundHandle theme_sound = 0;
  platform::ImageHandle floor_image = 0;
  platform::ImageHandle foreground_image = 0;
  platform::ImageHandle shadow_image = 0;
};

struct World {
  Fighter a;  // on the left when a round begins; always a player
  Fighter b;  // on the right; the computer's in the one-player game
  RoundState round;
  LadderState ladder;
  OpponentMemory opponent;
  EffectsState effects;
  GameOptions options;
  MediaHandles media;
};

}  // namespace game
