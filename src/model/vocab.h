// The game's vocabularies: every posture, frame name, direction and state the
// fight talks in. Each enumerator is spelled exactly like the word the game
// uses for it, and each vocabulary has one name table (for traces and logs),
// made from the same list as the enumeration so the two cannot drift apart.
//
// `none` stands for a text that was never set (""): the game can meet it in a
// fighter's posture, frame name and direction, which a round keeps from the
// one before and which start out empty.
//
// The words, in the game's own terms. A trailing R is the mirrored twin, used
// while the fighters stand the other way round; a trailing digit is a phase
// of a move or the picture shown in it.
//   Postures: debout standing; attente idling; avance walking forward and
//   recule stepping back (1-4 the walk's phases); saute jump; assis crouch,
//   assis2 the crouch held, releve standing up; rouladeAV forward roll,
//   rouladeAR backward roll, finderoulade a forward roll's end; retourne
//   turning round; protegeH head guard, protegeD body guard (1: being raised).
//   The blows: cou neck chop, devant body chop, genou leg chop, front
//   overhead chop, araignee web spin, coupdepied kick, coupdetete head butt,
//   decapite beheading spin. Their outcomes: touche wounded (touche1 the
//   recoil), tombe knocked down (tombe1 the fall), clingH and clingD parried
//   by the head or body guard, mort dead, mortdecap beheaded. The end:
//   vainqueur the winner over a beheaded body, vainqueurKO over a fallen one,
//   victoire the final pose before the princess, fini its last frame held;
//   sorcier the sorcerer's casting cycle, mortSORCIER burnt by his fire,
//   sorcierFINI his cycle over once the fire has hit.
//   Frames: marche walking, saut jump, toile web spin, pied kick, tete head
//   butt, decap beheaded, roulade roll, sorcier1/2 the sorcerer standing and
//   casting, ysmera the princess; the others as the postures.
//   Directions: neutre centre, haut up, bas down, gauche left, droite right;
//   the diagonals end in G or D (for fighter A: away from and toward B).
//   Stages: plaine the plain, foret the forest, trone the throne room, arene
//   the arena. Results: encours in progress, gagne won, perdu lost. The
//   sorcerer: non not met yet, oui present, mort left behind (A got past).
//   solo one player, vs two players; oui and non are yes and no.
#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>
#include <type_traits>

namespace game {

// A name and its mirrored twin, used while the fighters stand the other way
// round ("inverse").
#define KORVALEN_TWIN(X, name) X(name) X(name##R)

// clang-format off
#define KORVALEN_POSTURES(X)                                                  \
  KORVALEN_TWIN(X, debout) KORVALEN_TWIN(X, attente)                          \
  KORVALEN_TWIN(X, avance) KORVALEN_TWIN(X, avance1) KORVALEN_TWIN(X, avance2) \
  KORVALEN_TWIN(X, avance3) KORVALEN_TWIN(X, avance4)                         \
  KORVALEN_TWIN(X, recule) KORVALEN_TWIN(X, recule1) KORVALEN_TWIN(X, recule2) \
  KORVALEN_TWIN(X, recule3) KORVALEN_TWIN(X, recule4)                         \
  KORVALEN_TWIN(X, saute) KORVALEN_TWIN(X, assis) KORVALEN_TWIN(X, assis2)    \
  KORVALEN_TWIN(X, releve)                                                    \
  KORVALEN_TWIN(X, rouladeAV) KORVALEN_TWIN(X, finderoulade)                  \
  KORVALEN_TWIN(X, rouladeAR) KORVALEN_TWIN(X, retourne)                      \
  /* the guard raises put their R before the 1 */                             \
  X(protegeH1) X(protegeHR1) KORVALEN_TWIN(X, protegeH)                       \
  X(protegeD1) X(protegeDR1) KORVALEN_TWIN(X, protegeD)                       \
  KORVALEN_TWIN(X, cou) KORVALEN_TWIN(X, devant) KORVALEN_TWIN(X, genou)      \
  KORVALEN_TWIN(X, front)                                                     \
  KORVALEN_TWIN(X, araignee) KORVALEN_TWIN(X, coupdepied)                     \
  KORVALEN_TWIN(X, coupdetete) KORVALEN_TWIN(X, decapite)                     \
  KORVALEN_TWIN(X, touche) KORVALEN_TWIN(X, touche1) KORVALEN_TWIN(X, tombe)  \
  KORVALEN_TWIN(X, tombe1) X(clingH) X(clingD)                                \
  KORVALEN_TWIN(X, mort) KORVALEN_TWIN(X, mortdecap)                          \
  KORVALEN_TWIN(X, vainqueur) KORVALEN_TWIN(X, vainqueurKO)                   \
  X(victoire) X(fini) X(mortSORCIER) X(sorcierFINI) X(sorcier)

#define KORVALEN_SPRITE_FRAMES(X)                                             \
  KORVALEN_TWIN(X, debout) KORVALEN_TWIN(X, assis1) KORVALEN_TWIN(X, assis2)  \
  KORVALEN_TWIN(X, attente1) KORVALEN_TWIN(X, attente2)                       \
  KORVALEN_TWIN(X, attente3)                                                  \
  KORVALEN_TWIN(X, cou1) KORVALEN_TWIN(X, cou2) KORVALEN_TWIN(X, cou3)        \
  KORVALEN_TWIN(X, devant1) KORVALEN_TWIN(X, devant2)                         \
  KORVALEN_TWIN(X, devant3)                                                   \
  KORVALEN_TWIN(X, genou1) KORVALEN_TWIN(X, genou2) KORVALEN_TWIN(X, genou3)  \
  KORVALEN_TWIN(X, marche1) KORVALEN_TWIN(X, marche2)                         \
  KORVALEN_TWIN(X, marche3)                                                   \
  KORVALEN_TWIN(X, saut1) KORVALEN_TWIN(X, saut2)                             \
  KORVALEN_TWIN(X, vainqueur1) KORVALEN_TWIN(X, vainqueur2)                   \
  KORVALEN_TWIN(X, vainqueur3)                                                \
  KORVALEN_TWIN(X, retourne1) KORVALEN_TWIN(X, retourne2)                     \
  KORVALEN_TWIN(X, retourne3)                                                 \
  KORVALEN_TWIN(X, front1) KORVALEN_TWIN(X, front2) KORVALEN_TWIN(X, front3)  \
  KORVALEN_TWIN(X, toile1) KORVALEN_TWIN(X, toile2) KORVALEN_TWIN(X, toile3)  \
  KORVALEN_TWIN(X, toile4)                                                    \
  KORVALEN_TWIN(X, tombe1) KORVALEN_TWIN(X, tombe2) KORVALEN_TWIN(X, tombe3)  \
  KORVALEN_TWIN(X, protegeD) KORVALEN_TWIN(X, protegeH)                       \
  KORVALEN_TWIN(X, tete1) KORVALEN_TWIN(X, tete2)                             \
  KORVALEN_TWIN(X, touche1) KORVALEN_TWIN(X, touche2)                         \
  KORVALEN_TWIN(X, touche3)                                                   \
  KORVALEN_TWIN(X, pied1) KORVALEN_TWIN(X, pied2)                             \
  KORVALEN_TWIN(X, decap1) KORVALEN_TWIN(X, decap2) KORVALEN_TWIN(X, decap3)  \
  KORVALEN_TWIN(X, decap4)                                                    \
  KORVALEN_TWIN(X, mort1) KORVALEN_TWIN(X, mort2) KORVALEN_TWIN(X, mort3)     \
  KORVALEN_TWIN(X, mort4)                                                     \
  KORVALEN_TWIN(X, roulade1) KORVALEN_TWIN(X, roulade2)                       \
  KORVALEN_TWIN(X, roulade3) KORVALEN_TWIN(X, roulade4)                       \
  KORVALEN_TWIN(X, roulade5) KORVALEN_TWIN(X, roulade6)                       \
  /* fighter B's sorcerer and princess */                                     \
  X(sorcier1) X(sorcier2) X(ysmera)                                           \
  /* hold frames: they keep the picture shown before */                       \
  KORVALEN_TWIN(X, touche4) KORVALEN_TWIN(X, tombe4)
// clang-format on

#define KORVALEN_STICK_DIRECTIONS(X) \
  X(neutre) X(haut) X(bas) X(gauche) X(droite) X(hautG) X(hautD) X(basG) X(basD)
#define KORVALEN_FACINGS(X) X(normal) X(inverse)
#define KORVALEN_DRAW_VARIANTS(X) \
  X(normal) X(inverse) X(large1) X(large3) X(large4) X(large1R) X(large3R) X(large4R)
#define KORVALEN_GAME_MODES(X) X(solo) X(vs)
#define KORVALEN_STAGES(X) X(plaine) X(foret) X(trone) X(arene)
#define KORVALEN_GAME_RESULTS(X) X(encours) X(gagne) X(perdu)
#define KORVALEN_SORCERER_STATES(X) X(non) X(oui) X(mort)

#define KORVALEN_ENUMERATOR(name) name,
#define KORVALEN_NAME(name) #name,

// Declares the enumeration, its name table and name().
#define KORVALEN_VOCABULARY(Type, LIST)                                       \
  enum class Type : unsigned char { LIST(KORVALEN_ENUMERATOR) };              \
  inline constexpr auto Type##_names =                                        \
      std::to_array<std::string_view>({LIST(KORVALEN_NAME)});                 \
  constexpr std::string_view name(Type value) {                               \
    return Type##_names[static_cast<std::size_t>(value)];                     \
  }

// The same with `none` first, named "", so that a value-initialised record
// field starts out as the game's empty text.
#define KORVALEN_VOCABULARY_WITH_NONE(Type, LIST)                             \
  enum class Type : unsigned char { none, LIST(KORVALEN_ENUMERATOR) };        \
  inline constexpr auto Type##_names =                                        \
      std::to_array<std::string_view>({"", LIST(KORVALEN_NAME)});             \
  constexpr std::string_view name(Type value) {                               \
    return Type##_names[static_cast<std::size_t>(value)];                     \
  }

KORVALEN_VOCABULARY_WITH_NONE(Posture, KORVALEN_POSTURES)
KORVALEN_VOCABULARY_WITH_NONE(SpriteFrame, KORVALEN_SPRITE_FRAMES)
KORVALEN_VOCABULARY_WITH_NONE(StickDirection, KORVALEN_STICK_DIRECTIONS)
KORVALEN_VOCABULARY(Facing, KORVALEN_FACINGS)
KORVALEN_VOCABULARY(DrawVariant, KORVALEN_DRAW_VARIANTS)
KORVALEN_VOCABULARY(GameMode, KORVALEN_GAME_MODES)
KORVALEN_VOCABULARY(Stage, KORVALEN_STAGES)
KORVALEN_VOCABULARY(GameResult, KORVALEN_GAME_RESULTS)
KORVALEN_VOCABULARY(SorcererState, KORVALEN_SORCERER_STATES)

// How a test prints a word when an assertion fails (GoogleTest looks for
// PrintTo beside the type): the game's text in quotes, so `none` shows "".
template <typename Word>
requires std::is_enum_v<Word> && requires(Word word) { name(word); }
void PrintTo(const Word& word, std::ostream* out) { *out << '"' << name(word) << '"'; }

// A fighter lying dead: the loser's verdict, kept until the next round.
constexpr bool is_dead(Posture posture) {
  return posture == Posture::mort || posture == Posture::mortR ||
         posture == Posture::mortdecap || posture == Posture::mortdecapR;
}

}  // namespace game
