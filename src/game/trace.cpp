/*
 * Builds the round and frame trace lines as words after a leading keyword, so a word's place
 * matches the header's frame_word and fighter_word counts.
 */
#include "game/trace.h"

namespace game {
namespace {

// Puts a single space before each part, so words are space-separated and no line ends with a
// space.
template <typename... Parts>
void append(std::string& line, const Parts&... parts) {
  ((line += ' ', line += parts), ...);
}

std::string number(long long value) { return std::to_string(value); }

}  // namespace

std::string_view trace_flag(bool flag) { return flag ? "oui" : "non"; }

std::string round_trace_line(const World& world) {
  std::string line = "round";
  append(line, name(world.round.stage), name(world.round.game_mode), "level",
         number(world.ladder.level), "timer", number(world.round.timer));
  return line;
}

std::string frame_trace_line(const World& world) {
  std::string line = "frame";
  for (const FrameField& field : frame_fields) append(line, field.text(world));
  // Listed in mark order: fighters[i] is the fighter whose mark is fighter_marks[i].
  const std::array<const Fighter*, fighter_marks.size()> fighters = {&world.a, &world.b};
  for (std::size_t i = 0; i < fighter_marks.size(); ++i) {
    append(line, fighter_marks[i]);
    for (const FighterField& field : fighter_fields) append(line, field.text(*fighters[i]));
  }
  return line;
}

}  // namespace game
