// The side a fighter plays from. Fighter A and fighter B, in the plain shape
// and in the mirrored one (the "R" twins, used while the fighters stand the
// other way round), share one block of rules each: what differs is which way
// the fighter faces, and so where its front and back edges are, which way a
// forward step goes and which names it uses.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "model/assets.h"
#include "model/vocab.h"

namespace fighter {

enum class Who { a, b };

namespace twins {

// "marche1" and "marche1R"; the guard raises put their R before the 1
// ("protegeH1" and "protegeHR1").
constexpr bool is_twin_name(std::string_view plain, std::string_view twin) {
  if (twin.size() != plain.size() + 1 || plain.empty()) return false;
  if (twin.starts_with(plain) && twin.back() == 'R') return true;
  const std::string_view stem = plain.substr(0, plain.size() - 1);
  return plain.back() == '1' && twin.starts_with(stem) && twin[stem.size()] == 'R' &&
         twin.back() == '1';
}

// For every name of a vocabulary, its mirrored twin, or `none` when it has none.
template <typename E, std::size_t N>
constexpr std::array<E, N> table_of(const std::array<std::string_view, N>& names) {
  std::array<E, N> found{};
  for (std::size_t plain = 0; plain < N; ++plain)
    for (std::size_t twin = 0; twin < N; ++twin)
      if (is_twin_name(names[plain], names[twin])) found[plain] = static_cast<E>(twin);
  return found;
}

inline constexpr auto postures = table_of<game::Posture>(game::Posture_names);
inline constexpr auto frames = table_of<game::SpriteFrame>(game::SpriteFrame_names);

}  // namespace twins

// The mirrored twin of a plain name; a name without one is a mistake in the
// rules, caught as the game is built wherever the name is a constant.
constexpr game::Posture mirrored(game::Posture plain) {
  const game::Posture twin = twins::postures[static_cast<std::size_t>(plain)];
  if (twin == game::Posture::none) throw std::logic_error("a posture without a mirrored twin");
  return twin;
}
constexpr game::SpriteFrame mirrored(game::SpriteFrame plain) {
  const game::SpriteFrame twin = twins::frames[static_cast<std::size_t>(plain)];
  if (twin == game::SpriteFrame::none) throw std::logic_error("a frame without a mirrored twin");
  return twin;
}

// True for the "R" twin of another name.
constexpr bool is_mirrored_name(game::Posture posture) {
  for (game::Posture twin : twins::postures)
    if (twin == posture && posture != game::Posture::none) return true;
  return false;
}

struct Side {
  Who who = Who::a;
  bool mirrored = false;  // the "R" twin's rules

  // Fighter A faces right in the plain shape, fighter B faces left.
  constexpr bool faces_right() const { return (who == Who::a) != mirrored; }
  // Offsets from the fighter's column to the edges of its five-column cell:
  // the front edge is toward the opponent.
  constexpr int front_offset() const { return faces_right() ? 4 : 0; }
  constexpr int back_offset() const { return faces_right() ? 0 : 4; }
  // One column toward the opponent.
  constexpr int forward() const { return faces_right() ? 1 : -1; }

  // The name this side uses for a plain name.
  constexpr game::Posture posture(game::Posture plain) const {
    return mirrored ? fighter::mirrored(plain) : plain;
  }
  constexpr game::SpriteFrame frame(game::SpriteFrame plain) const {
    return mirrored ? fighter::mirrored(plain) : plain;
  }

  // ---- Where fighter A and fighter B are not each other's mirror ----------

  constexpr bool is_a() const { return who == Who::a; }
  constexpr bool is_plain_a() const { return is_a() && !mirrored; }
  constexpr bool is_mirrored_a() const { return is_a() && mirrored; }
  constexpr bool is_plain_b() const { return !is_a() && !mirrored; }
  constexpr bool is_mirrored_b() const { return !is_a() && mirrored; }

  // Guards and chops. Only A's blade rings when two blades cross; fighter A
  // facing right gets its body guard up fastest; B swings its body, leg and
  // overhead chops later than A and holds them longer.
  constexpr bool clash_rings() const { return is_a(); }
  constexpr bool raises_body_guard_fast() const { return is_plain_a(); }
  constexpr bool chops_slowly() const { return !is_a(); }

  // Rolls. A rolls with its head down at leg height (B's neck never moves)
  // and, facing left, lifts it again as soon as it is on its feet; B keeps
  // its legs forward. Rolling back, A facing left holds each picture for two
  // steps; everyone else holds only the middle ones.
  constexpr bool rolls_head_down() const { return is_a(); }
  constexpr bool lifts_head_once_upright() const { return is_mirrored_a(); }
  constexpr bool rolls_legs_forward() const { return !is_a(); }
  constexpr bool rolls_back_two_steps_a_picture() const { return is_mirrored_a(); }

  // The head butt. A facing left straightens its neck as it butts (a forward
  // roll cut short by a blow leaves it down at the legs); B facing right
  // draws its head home as it steps back.
  constexpr bool straightens_neck_to_butt() const { return is_mirrored_a(); }
  constexpr bool draws_head_home_after_butt() const { return is_mirrored_b(); }

  // Hurt. A turns away on every frame of its recoil; B's zones stay where the
  // wound left them. B falls with a sound of its own while it stands on the
  // left, and each fighter has its own silence.
  constexpr bool turns_away_while_recoiling() const { return is_a(); }
  constexpr const char* fall_sound() const {
    return is_mirrored_b() ? assets::head_bounce : assets::fall;
  }
  constexpr const char* silence() const { return is_a() ? assets::silence_a : assets::silence_b; }

  // The end. A facing right, over a knocked-out body, holds its top pose ten
  // frames longer and lays the kicked body still twenty frames sooner than
  // its twin and fighter B; B in its plain shape is the one who stands for
  // the princess in the closing scene.
  constexpr bool poses_longer_after_knock_out() const { return is_plain_a(); }
  constexpr bool may_stand_for_princess() const { return is_plain_b(); }
};

// The computer drives fighter B in the one-player game: its standing and its
// held crouch are pauses it takes itself, with the lock.
constexpr bool driven_by_computer(Who who, game::GameMode mode) {
  return who == Who::b && mode == game::GameMode::solo;
}

// The computer opponent remembers the blows fighter B takes, in either game.
constexpr bool blows_taken_are_counted(Who victim) { return victim == Who::b; }

// The side whose names the fighters use in a facing: the plain ones while A
// stands on the left facing right.
constexpr Side side_in(Who who, game::Facing facing) {
  return Side{who, facing == game::Facing::inverse};
}

}  // namespace fighter
