#include "trace_difference.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "game/trace.h"

namespace golden {
namespace {

using Words = std::vector<std::string>;

Words words_of(std::string_view line) {
  Words words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string_view first_word(std::string_view line) { return line.substr(0, line.find(' ')); }

std::string quoted(std::string_view line) { return std::string("`").append(line).append("`"); }

// ---- Counting lines of each kind ----------------------------------------------

enum class Kind { game, shown, sound, other };
constexpr std::array<std::string_view, 4> kind_names = {"game lines", "shown hashes", "sounds",
                                                        "other"};

Kind kind_of(std::string_view line) {
  const std::string_view word = first_word(line);
  if (word == "shown") return Kind::shown;
  if (word == "sound" || word == "loop" || word == "stop") return Kind::sound;
  if (word == "frame" || word == "round" || word == "screen" || word == "error" || word == "exit")
    return Kind::game;
  return Kind::other;
}

struct Difference {
  std::size_t first = 0;  // the first line that differs, from 0; none when the same
  std::array<std::size_t, 4> recorded_only{}, replayed_only{};
  static constexpr std::size_t none = std::size_t(-1);
};

// The lines from the first difference on are counted as bags, so one inserted
// sound counts as one sound, not as every line after it.
Difference difference(const Lines& recorded, const Lines& replayed) {
  Difference d;
  const auto [r, p] =
      std::mismatch(recorded.begin(), recorded.end(), replayed.begin(), replayed.end());
  d.first = static_cast<std::size_t>(r - recorded.begin());
  if (r == recorded.end() && p == replayed.end()) d.first = Difference::none;
  std::unordered_map<std::string_view, long> count;
  for (auto line = r; line != recorded.end(); ++line) ++count[*line];
  for (auto line = p; line != replayed.end(); ++line) --count[*line];
  for (const auto& [line, n] : count) {
    auto& side = n > 0 ? d.recorded_only : d.replayed_only;
    side[static_cast<std::size_t>(kind_of(line))] += static_cast<std::size_t>(std::labs(n));
  }
  return d;
}

// ---- Naming the fields that moved ---------------------------------------------

// The name of word i of a frame line, from the table the game writes it by:
// a frame's field, or a fighter's ("A posture"); none for "frame" and the marks.
std::optional<std::string> frame_field_name(std::size_t i) {
  if (i >= 1 && i <= game::frame_fields.size()) return std::string(game::frame_fields[i - 1].name);
  for (std::size_t fighter = 0; fighter < game::fighter_marks.size(); ++fighter) {
    const std::size_t mark = game::fighter_mark_word(fighter);
    if (i > mark && i <= mark + game::fighter_fields.size())
      return std::string(game::fighter_marks[fighter]) + " " +
             std::string(game::fighter_fields[i - mark - 1].name);
  }
  return std::nullopt;
}

// The name of word i of a line of that kind (word 0), as README's trace table
// names it; a fixed word, or one past the known fields, is named by its place.
std::string field_name(std::string_view kind, std::size_t i) {
  static const std::map<std::string_view, std::vector<std::string_view>> leading_fields = {
      {"round", {"", "stage", "game_mode", "", "level", "", "timer"}},
      {"shown", {"", "ms", "hash"}},
      {"screen", {"", "name"}},
      {"sound", {"", "path"}},
      {"loop", {"", "path"}},
      {"stop", {"", "path"}},
      {"exit", {"", "status"}},
  };
  const auto names = leading_fields.find(kind);
  if (names != leading_fields.end() && i < names->second.size() && !names->second[i].empty())
    return std::string(names->second[i]);
  if (kind == "frame")
    if (const auto name = frame_field_name(i)) return *name;
  return "word " + std::to_string(i + 1);
}

// The word places at which two lines of one kind differ.
std::vector<std::size_t> differing_words(const Words& was, const Words& now) {
  std::vector<std::size_t> places;
  for (std::size_t i = 1; i < std::max(was.size(), now.size()); ++i)
    if (i >= was.size() || i >= now.size() || was[i] != now[i]) places.push_back(i);
  return places;
}

// "frame 1412: B weapon_col 30 -> 34": the fields two lines of one kind differ
// in, the line named by its kind and, for a frame or a shown picture, its time.
std::string changed_fields(const Words& was, const Words& now) {
  const bool timed = (was[0] == "frame" || was[0] == "shown") && was.size() > 1;
  std::string out = was[0] + (timed ? " " + was[1] : "") + ":";
  const auto word = [](const Words& words, std::size_t i) {
    return i < words.size() ? words[i] : std::string("(none)");
  };
  const char* separator = " ";
  for (std::size_t i : differing_words(was, now)) {
    out += separator + field_name(was[0], i) + " " + word(was, i) + " -> " + word(now, i);
    separator = ", ";
  }
  return out;
}

// The first differing line told by what changed in it: the fields that moved,
// or a line that only one side has just there.
std::string first_change(const Lines& recorded, const Lines& replayed, std::size_t first) {
  if (first >= recorded.size())
    return "the replay goes on after the recording's end with " + quoted(replayed[first]);
  if (first >= replayed.size())
    return "the replay ends where the recording goes on with " + quoted(recorded[first]);
  const std::string& was = recorded[first];
  const std::string& now = replayed[first];
  if (first + 1 < replayed.size() && replayed[first + 1] == was)
    return "a line only the replay has: " + quoted(now);
  if (first + 1 < recorded.size() && recorded[first + 1] == now)
    return "a line only the recording has: " + quoted(was);
  const Words was_words = words_of(was), now_words = words_of(now);
  if (!was_words.empty() && !now_words.empty() && was_words[0] == now_words[0])
    return changed_fields(was_words, now_words);
  return "the recording has " + quoted(was) + ", the replay " + quoted(now);
}

// The first pair of frame lines, counted in order from the start, that differ,
// told by their fields; empty when the frames are the same or when the first
// differing line is that frame already.
std::string first_frame_change(const Lines& recorded, const Lines& replayed, std::size_t first) {
  const auto is_frame = [](const std::string& line) { return first_word(line) == "frame"; };
  auto was = std::find_if(recorded.begin(), recorded.end(), is_frame);
  auto now = std::find_if(replayed.begin(), replayed.end(), is_frame);
  while (was != recorded.end() && now != replayed.end() && *was == *now) {
    was = std::find_if(was + 1, recorded.end(), is_frame);
    now = std::find_if(now + 1, replayed.end(), is_frame);
  }
  if (was == recorded.end() || now == replayed.end()) return "";
  if (was - recorded.begin() == static_cast<long>(first) &&
      now - replayed.begin() == static_cast<long>(first))
    return "";
  return changed_fields(words_of(*was), words_of(*now));
}

// ---- The frames both traces have ------------------------------------------------

// Each frame line by its round (the round lines before it) and frame clock.
using FrameKey = std::pair<std::size_t, std::string>;
std::map<FrameKey, std::string_view> frames_of(const Lines& lines) {
  std::map<FrameKey, std::string_view> frames;
  std::size_t round = 0;
  for (const std::string& line : lines) {
    const std::string_view word = first_word(line);
    if (word == "round") ++round;
    if (word != "frame") continue;
    const Words words = words_of(line);
    if (words.size() > 1) frames.emplace(FrameKey{round, words[1]}, line);
  }
  return frames;
}

// How many of the frames both traces have differ in each field, and how many
// frames only one of them has: one changed score reads as one field.
std::string frame_fields(const Lines& recorded, const Lines& replayed) {
  const auto was = frames_of(recorded), now = frames_of(replayed);
  std::map<std::size_t, std::size_t> changes;  // by word place
  std::size_t shared = 0;
  for (const auto& [key, line] : now) {
    const auto match = was.find(key);
    if (match == was.end()) continue;
    ++shared;
    if (match->second == line) continue;
    for (std::size_t i : differing_words(words_of(match->second), words_of(line))) ++changes[i];
  }
  std::ostringstream out;
  out << "frames both have (" << shared << "): ";
  if (changes.empty()) out << "the same";
  const char* separator = "differ in ";
  for (const auto& [i, n] : changes) {
    out << separator << field_name("frame", i) << " (" << n << ")";
    separator = ", ";
  }
  out << "; frames only recorded " << was.size() - shared << ", only replayed "
      << now.size() - shared;
  return out.str();
}

// ---- The round, screen and exit lines -------------------------------------------

// The lines that tell where the play goes, with their line numbers from 1.
std::vector<std::pair<std::size_t, std::string_view>> milestones(const Lines& lines) {
  std::vector<std::pair<std::size_t, std::string_view>> kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view word = first_word(lines[i]);
    if (word == "round" || word == "screen" || word == "exit") kept.emplace_back(i + 1, lines[i]);
  }
  return kept;
}

std::string milestones_compared(const Lines& recorded, const Lines& replayed) {
  const auto was = milestones(recorded), now = milestones(replayed);
  const std::string what = "round, screen and exit lines: ";
  std::size_t i = 0;
  while (i < was.size() && i < now.size() && was[i].second == now[i].second) ++i;
  if (i == was.size() && i == now.size())
    return what + "all " + std::to_string(was.size()) + " unchanged";
  const auto side = [i](const auto& kept) {
    if (i >= kept.size()) return std::string("none");
    return "line " + std::to_string(kept[i].first) + " " + quoted(kept[i].second);
  };
  return what + "the first that differs is recorded " + side(was) + ", replayed " + side(now);
}

// ---- Where the replay joins the recording again ----------------------------------

std::optional<long> frame_clock(std::string_view line) {
  if (first_word(line) != "frame") return std::nullopt;
  const Words words = words_of(line);
  if (words.size() < 2) return std::nullopt;
  char* end = nullptr;
  const long clock = std::strtol(words[1].c_str(), &end, 10);
  if (*end != '\0') return std::nullopt;
  return clock;
}

// A line with its time taken out: a frame without its clock, a shown picture
// without its milliseconds.
std::string timeless(std::string_view line) {
  const std::string_view word = first_word(line);
  if (word != "frame" && word != "shown") return std::string(line);
  Words words = words_of(line);
  if (words.size() > 1) words.erase(words.begin() + 1);
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// The longest run of lines at the end of both traces, after the first
// difference, that are the same but for a frame clock later by one number of
// frames throughout (0: the same lines), with at least one frame in it.
struct Tail {
  std::size_t recorded_from = 0, replayed_from = 0;  // from 0
  long shift = 0;                                    // replayed clock - recorded clock
  bool found = false;
};

Tail common_tail(const Lines& recorded, const Lines& replayed, std::size_t first) {
  std::optional<long> shift;
  std::size_t i = recorded.size(), j = replayed.size();
  for (; i > first && j > first && timeless(recorded[i - 1]) == timeless(replayed[j - 1]);
       --i, --j) {
    const auto was_clock = frame_clock(recorded[i - 1]), now_clock = frame_clock(replayed[j - 1]);
    if (!was_clock || !now_clock) continue;
    if (shift && *now_clock - *was_clock != *shift) break;
    shift = *now_clock - *was_clock;
  }
  if (!shift) return {};
  if (*shift == 0) {  // not shifted: the shown pictures keep their times too
    i = recorded.size(), j = replayed.size();
    for (; i > first && j > first && recorded[i - 1] == replayed[j - 1]; --i, --j) {
    }
    if (std::none_of(recorded.begin() + static_cast<long>(i), recorded.end(),
                     [](const std::string& line) { return frame_clock(line).has_value(); }))
      return {};
  }
  return {i, j, *shift, true};
}

std::string joined_again(const Lines& recorded, const Lines& replayed, std::size_t first) {
  const Tail tail = common_tail(recorded, replayed, first);
  if (!tail.found) return "";
  std::string from = "line " + std::to_string(tail.replayed_from + 1);
  if (tail.recorded_from != tail.replayed_from)
    from = "replayed " + from + " (recorded line " + std::to_string(tail.recorded_from + 1) + ")";
  std::string how = "the replay equals the recording again";
  if (tail.shift != 0) {
    const long frames = std::labs(tail.shift);
    how = "the replay equals the recording shifted by " + std::to_string(frames) +
          (frames == 1 ? " frame " : " frames ") + (tail.shift > 0 ? "later" : "earlier");
  }
  return "from " + from + " on, " + how;
}

}  // namespace

std::string summary(const std::string& name, const Lines& recorded, const Lines& replayed) {
  const Difference d = difference(recorded, replayed);
  std::ostringstream out;
  out << name << ": ";
  if (recorded.empty()) {
    out << "new, " << replayed.size() << " lines";
    return out.str();
  }
  if (d.first == Difference::none) {
    out << "unchanged, " << recorded.size() << " lines";
    return out.str();
  }
  out << "differs from line " << d.first + 1 << " (" << recorded.size() << " lines recorded, "
      << replayed.size() << " replayed):";
  for (std::size_t kind = 0; kind < kind_names.size(); ++kind)
    out << " " << kind_names[kind] << " -" << d.recorded_only[kind] << " +" << d.replayed_only[kind]
        << (kind + 1 < kind_names.size() ? "," : "");
  out << "\n  first: " << first_change(recorded, replayed, d.first);
  const std::string frame = first_frame_change(recorded, replayed, d.first);
  if (!frame.empty()) out << "\n  first frame that differs: " << frame;
  out << "\n  " << frame_fields(recorded, replayed);
  out << "\n  " << milestones_compared(recorded, replayed);
  const std::string joined = joined_again(recorded, replayed, d.first);
  if (!joined.empty()) out << "\n  " << joined;
  return out.str();
}

std::string first_difference(const Lines& recorded, const Lines& replayed) {
  const std::size_t first = difference(recorded, replayed).first;
  std::ostringstream out;
  const auto show = [&](const Lines& lines, std::size_t from, std::size_t to, const char* mark) {
    for (std::size_t i = from; i < std::min(to, lines.size()); ++i)
      out << "  " << mark << " " << i + 1 << ": " << lines[i] << "\n";
    if (to > lines.size() && from <= lines.size()) out << "  " << mark << " (the end)\n";
  };
  show(recorded, first < 3 ? 0 : first - 3, first, " ");
  show(recorded, first, first + 3, "-");
  show(replayed, first, first + 3, "+");
  return out.str();
}

std::string report(const std::string& name, const Lines& recorded, const Lines& replayed) {
  std::string out = summary(name, recorded, replayed);
  if (!recorded.empty() && recorded != replayed)
    out.append("\n").append(first_difference(recorded, replayed));
  return out;
}

}  // namespace golden
