// random-script SEED [any|solo|vs] [MINUTES]: writes a random input script for
// the headless runner on standard output, the same script for the same
// arguments on every machine. It plays like a restless player: it gets past
// the splash and the title, picks games from the main menu (one player or
// two, either stage pair) and now and then a page (the options, the three
// control pages, the story, the credits), then fights: both fighters' keys
// and gamepads held and let go in bursts, long and short, with Pause, Esc,
// answers to error boxes and stray keys among them. "solo" and "vs" keep to
// that game mode and never leave the program from the menu; "any" mixes
// both and may choose "7- EXIT". The script ends MINUTES virtual minutes in
// (default 5).
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Mode { any, solo, vs };

// Every key name the runner knows.
const std::vector<std::string> all_keys = [] {
  std::vector<std::string> keys;
  for (char c = 'a'; c <= 'z'; ++c) keys.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) keys.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) keys.push_back(std::string("kp") + c);
  for (const char* name : {"space", "enter", "esc", "up", "down", "left", "right", "lshift",
                           "rshift", "lctrl", "capslock", "numlock", "pause", "scrolllock"})
    keys.emplace_back(name);
  return keys;
}();

// A fighter's controls: four directions and attack on the keyboard, and the
// gamepad of the same number.
struct Controls {
  std::string up, down, left, right, attack;
  int pad;
};

const Controls fighter_controls[] = {
    {"i", "k", "j", "l", "space", 0},
    {"up", "down", "left", "right", "rshift", 1},
};

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // 0 to n - 1; the standard distributions differ between libraries, so the
  // mapping is done here to keep a seed's script the same everywhere.
  std::uint64_t below(std::uint64_t n) { return engine_() % n; }
  std::uint64_t between(std::uint64_t low, std::uint64_t high) {
    return low + below(high - low + 1);
  }
  bool chance(int percent) { return below(100) < std::uint64_t(percent); }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

 private:
  std::mt19937_64 engine_;
};

// The script's events, collected out of order (a held key comes up while
// other things happen) and written sorted by time.
class Script {
 public:
  void add(std::uint64_t ms, std::string event) {
    events_.push_back({ms, order_++, std::move(event)});
  }
  void tap(std::uint64_t ms, const std::string& key, std::uint64_t hold_ms) {
    add(ms, "down " + key);
    add(ms + hold_ms, "up " + key);
  }
  void write(std::ostream& out) {
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& x, const Event& y) { return x.ms < y.ms; });
    for (const Event& e : events_) out << e.ms << ' ' << e.text << '\n';
  }

 private:
  struct Event {
    std::uint64_t ms;
    std::uint64_t order;
    std::string text;
  };
  std::vector<Event> events_;
  std::uint64_t order_ = 0;
};

class Player {
 public:
  Player(Random& random, Script& script, Mode mode)
      : random_(random), script_(script), mode_(mode) {}

  // Some taps to get past the splash or the title (or a page), then a choice
  // in the main menu and what follows it.
  void menus() {
    for (std::uint64_t n = random_.between(1, 2); n > 0; --n)
      tap(random_.pick<std::string>({"space", "enter", "a", "esc"}));
    const int roll = int(random_.below(100));
    if (mode_ == Mode::any && roll < 1) {
      tap("7");  // EXIT, then any key ends the program
      tap(random_.pick(all_keys));
    } else if (roll < 15) {
      page();
    } else {
      start_game();
    }
  }

  // A fight of the given length: every few moments each fighter takes up
  // new keys or stick positions, and once in a while something else happens.
  void fight(std::uint64_t length_ms) {
    const std::uint64_t until = now_ + length_ms;
    while (now_ < until) {
      const std::uint64_t step =
          random_.chance(20) ? random_.between(300, 3000) : random_.between(10, 250);
      for (int fighter = 0; fighter < 2; ++fighter) {
        if (random_.chance(60)) hold_new_keys(fighter);
        if (random_.chance(10)) move_pad(fighter);
      }
      if (random_.chance(1)) interruption();
      // Back into a game soon after one is lost; in a fight the digits do
      // nothing.
      if (random_.chance(2)) start_game();
      now_ += step;
    }
    release_everything();
    // A two-player fight goes on until Esc; a lost ladder is back in the
    // menu already, where Esc does nothing.
    if (random_.chance(50)) tap("esc");
  }

  std::uint64_t now() const { return now_; }
  void wait(std::uint64_t ms) { now_ += ms; }

 private:
  void tap(const std::string& key) {
    script_.tap(now_, key, random_.between(20, 200));
    now_ += random_.between(300, 1500);
  }

  // One player, or two players and a stage pair (or back).
  void start_game() {
    if (mode_ == Mode::solo || (mode_ == Mode::any && random_.chance(50))) {
      tap("1");
    } else {
      tap("2");
      tap(random_.chance(5) ? "6" : random_.pick<std::string>({"1", "2"}));  // 6: back
    }
  }

  // A menu page and its answers: the sound and display options, a control
  // page (Esc or Enter leaves it, any other key draws it again), the story,
  // the credits.
  void page() {
    switch (random_.below(4)) {
      case 0:
        tap("3");
        tap(random_.pick<std::string>({"1", "2"}));
        tap(random_.pick<std::string>({"1", "2"}));
        break;
      case 1:
        tap("4");
        for (int page = 0; page < 3; ++page) {
          if (random_.chance(30)) tap(random_.pick(all_keys));
          tap(random_.pick<std::string>({"enter", "esc"}));
        }
        break;
      default:
        tap(random_.chance(50) ? "5" : "6");
        tap(random_.pick<std::string>({"enter", "esc", "space"}));
        break;
    }
  }

  // Up to two directions, with or without attack, on the keyboard; the keys
  // no longer wanted come up first.
  void hold_new_keys(int fighter) {
    const Controls& c = fighter_controls[fighter];
    std::set<std::string> wanted;
    const std::vector<std::string> directions = {c.up, c.down, c.left, c.right};
    for (std::uint64_t n = random_.below(3); n > 0; --n) wanted.insert(random_.pick(directions));
    if (random_.chance(35)) wanted.insert(c.attack);
    std::set<std::string>& held = held_[fighter];
    for (const std::string& key : held)
      if (!wanted.count(key)) script_.add(now_, "up " + key);
    for (const std::string& key : wanted)
      if (!held.count(key)) script_.add(now_, "down " + key);
    held = wanted;
  }

  // The fighter's gamepad: mostly the two sticks' axes and the first
  // button, at rest, pushed a little or all the way; now and then any axis or
  // button of any pad.
  void move_pad(int fighter) {
    int pad = fighter_controls[fighter].pad, axis = int(random_.below(2)), button = 0;
    if (random_.chance(3)) {
      pad = int(random_.below(8));
      axis = int(random_.below(32));
      button = int(random_.below(32));
    }
    if (random_.chance(70)) {
      const std::vector<int> raw = {0, -32768, 32767, -8000, 8000, -20000, 20000};
      const int value =
          random_.chance(80) ? random_.pick(raw) : int(random_.between(0, 65535)) - 32768;
      script_.add(now_, "axis " + std::to_string(pad) + " " + std::to_string(axis) + " " +
                            std::to_string(value));
    } else {
      script_.add(now_, "button " + std::to_string(pad) + " " + std::to_string(button) + " " +
                            (random_.chance(50) ? "1" : "0"));
    }
  }

  // Pause and a key to go on, Esc out of the fight (and a way back in),
  // an answer for the next error box, or a stray key.
  void interruption() {
    switch (random_.below(6)) {
      case 0:
        tap("pause");
        now_ += random_.between(0, 5000);
        tap(random_.pick(all_keys));
        break;
      case 1:
        if (random_.chance(30)) {
          tap("esc");
          menus();
        }
        break;
      case 2: script_.add(now_, random_.chance(90) ? "box yes" : "box no"); break;
      default:
        script_.tap(now_, random_.pick(all_keys),
                    random_.chance(10) ? random_.between(500, 2000) : 40);
        break;
    }
  }

  void release_everything() {
    for (int fighter = 0; fighter < 2; ++fighter) {
      for (const std::string& key : held_[fighter]) script_.add(now_, "up " + key);
      held_[fighter].clear();
      const int pad = fighter_controls[fighter].pad;
      script_.add(now_, "axis " + std::to_string(pad) + " 0 0");
      script_.add(now_, "axis " + std::to_string(pad) + " 1 0");
      script_.add(now_, "button " + std::to_string(pad) + " 0 0");
    }
    now_ += 20;
  }

  Random& random_;
  Script& script_;
  const Mode mode_;
  std::uint64_t now_ = 0;
  std::set<std::string> held_[2];
};

bool parse_number(std::string_view text, std::uint64_t& value) {
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && rest == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 0, minutes = 5;
  Mode mode = Mode::any;
  const std::string mode_name = argc > 2 ? argv[2] : "any";
  bool good = argc >= 2 && argc <= 4 && parse_number(argv[1], seed);
  if (mode_name == "solo")
    mode = Mode::solo;
  else if (mode_name == "vs")
    mode = Mode::vs;
  else if (mode_name != "any")
    good = false;
  if (argc == 4) good = good && parse_number(argv[3], minutes) && minutes > 0 && minutes <= 24 * 60;
  if (!good) {
    std::cerr << "usage: random-script SEED [any|solo|vs] [MINUTES (1-1440)]\n";
    return 2;
  }

  Random random(seed);
  Script script;
  Player player(random, script, mode);
  const std::uint64_t end_ms = minutes * 60'000;
  player.wait(random.between(0, 5000));  // the splash may end by itself
  while (player.now() < end_ms) {
    player.menus();
    player.fight(random.chance(20) ? random.between(60'000, 240'000)
                                   : random.between(5'000, 60'000));
  }
  script.add(std::max(end_ms, player.now()), "end");
  std::cout << "# random-script " << seed << ' ' << mode_name << ' ' << minutes << '\n';
  script.write(std::cout);
}
