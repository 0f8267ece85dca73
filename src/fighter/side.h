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
};

// The side whose names the fighters use in a facing: the plain ones while A
// stands on the left facing right.
constexpr Side side_in(Who who, game::Facing facing) {
  return Side{who, facing == game::Facing::inverse};
}

}  // namespace fighter
