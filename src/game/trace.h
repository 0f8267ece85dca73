// The lines the game writes to a platform's trace (the headless runner prints
// them): what a person reads to follow a fight frame by frame.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/records.h"
#include "platform/platform.h"

namespace game {

// A flag as a trace line shows it; a text is shown by platform::trace_text
// (an empty one as "-").
std::string_view trace_flag(bool flag);  // "oui" or "non"

// "round <stage> <game_mode> level <level> timer <timer>"
std::string round_trace_line(const World& world);

// A frame line: "frame", the frame's fields, then each fighter's mark and its
// fields, all in the order of the tables below, whose names are those of
// README's trace table. The writer writes each field's text from its row; a
// reader of a trace (the golden tests) finds a field by its row's place.
struct FrameField {
  std::string_view name;
  std::string (*text)(const World& world);
};
struct FighterField {
  std::string_view name;
  std::string (*text)(const Fighter& f);
};

inline constexpr std::array<FrameField, 3> frame_fields = {{
    {"frame_clock", [](const World& w) { return std::to_string(w.round.frame_clock); }},
    {"facing", [](const World& w) { return std::string(name(w.round.facing)); }},
    {"timer", [](const World& w) { return std::to_string(w.round.timer); }},
}};

inline constexpr std::array<std::string_view, 2> fighter_marks = {"A", "B"};

inline constexpr std::array<FighterField, 8> fighter_fields = {{
    {"posture",
     [](const Fighter& f) { return std::string(platform::trace_text(name(f.posture))); }},
    {"frame_name",
     [](const Fighter& f) { return std::string(platform::trace_text(name(f.frame_name))); }},
    {"column", [](const Fighter& f) { return std::to_string(f.column); }},
    {"weapon_row", [](const Fighter& f) { return std::to_string(f.weapon_row); }},
    {"weapon_col", [](const Fighter& f) { return std::to_string(f.weapon_col); }},
    {"energy", [](const Fighter& f) { return std::to_string(f.energy); }},
    {"score", [](const Fighter& f) { return std::to_string(f.score); }},
    {"move_lock", [](const Fighter& f) { return std::string(trace_flag(f.move_lock)); }},
}};

// "frame <frame_clock> <facing> <timer> A <fighter> B <fighter>", each fighter
// as "<posture> <frame_name> <column> <weapon_row> <weapon_col> <energy>
// <score> <move_lock>".
std::string frame_trace_line(const World& world);

// Where words stand in a frame line, "frame" being word 0: fighter
// `fighter`'s mark (0: A, 1: B), with its fields after it; a frame's field;
// a fighter's field. A name the tables do not hold stops the build.
constexpr std::size_t fighter_mark_word(std::size_t fighter) {
  return 1 + frame_fields.size() + fighter * (1 + fighter_fields.size());
}

template <typename Table>
consteval std::size_t place_in(const Table& table, std::string_view field) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].name == field) return i;
  throw "no such field in a frame line";
}

consteval std::size_t frame_word(std::string_view field) {
  return 1 + place_in(frame_fields, field);
}

consteval std::size_t fighter_word(std::size_t fighter, std::string_view field) {
  return fighter_mark_word(fighter) + 1 + place_in(fighter_fields, field);
}

}  // namespace game
