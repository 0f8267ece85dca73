#include "game/trace.h"

namespace game {
namespace {

template <typename... Parts>
void append(std::string& line, const Parts&... parts) {
  ((line += ' ', line += parts), ...);
}

std::string number(long long value) { return std::to_string(value); }

void append_fighter(std::string& line, const Fighter& f) {
  append(line, trace_text(name(f.posture)), trace_text(name(f.frame_name)), number(f.column),
         number(f.weapon_row), number(f.weapon_col), number(f.energy), number(f.score),
         trace_flag(f.move_lock));
}

}  // namespace

std::string_view trace_text(std::string_view text) { return text.empty() ? "-" : text; }

std::string_view trace_flag(bool flag) { return flag ? "oui" : "non"; }

std::string round_trace_line(const World& world) {
  std::string line = "round";
  append(line, name(world.round.stage), name(world.round.game_mode), "level",
         number(world.ladder.level), "timer", number(world.round.timer));
  return line;
}

std::string frame_trace_line(const World& world) {
  std::string line = "frame";
  append(line, number(world.round.frame_clock), name(world.round.facing),
         number(world.round.timer), "A");
  append_fighter(line, world.a);
  append(line, "B");
  append_fighter(line, world.b);
  return line;
}

}  // namespace game
