// Every file of the PC/ tree the game reads, named once. The game loads them
// from here, the asset generator writes them to these paths, and the tests
// look for them here, so a picture or sound can be renamed in one place.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace assets {

// Sounds of the fight. The two "nothing" files are silent clips: playing one
// cuts off the effect still sounding.
inline constexpr const char* sword_swing = "PC/sound/epee.ogg";
inline constexpr const char* blades_clash = "PC/sound/cling.ogg";
inline constexpr const char* wound = "PC/sound/touche.ogg";
inline constexpr const char* fall = "PC/sound/tombe.ogg";
inline constexpr const char* head_bounce = "PC/sound/tete.ogg";
inline constexpr const char* head_butt = "PC/sound/coupdetete.ogg";
inline constexpr const char* beheading = "PC/sound/decapite.ogg";
inline constexpr const char* silence_a = "PC/sound/rien.wav";
inline constexpr const char* silence_b = "PC/sound/rien.ogg";
inline constexpr const char* effect_cut = "PC/sound/nothing.ogg";
inline constexpr const char* theme = "PC/sound/theme.ogg";

// The front end's pictures.
inline constexpr const char* splash = "PC/menu/quon.gif";
inline constexpr const char* title = "PC/menu/titre.gif";
inline constexpr const char* window_icon = "PC/menu/icone.gif";
inline constexpr const char* portrait_a = "PC/menu/playerA.png";
inline constexpr const char* portrait_b = "PC/menu/playerB.png";
inline constexpr const char* moving_diagram = "PC/menu/controls1.gif";
inline constexpr const char* fighting_diagram = "PC/menu/controls2.gif";
inline constexpr const char* credits = "PC/menu/team.bmp";

// A stage is three pictures sharing its 16 colours: the scene, its floor
// strip and its foreground trees, named after the stage.
inline constexpr std::string_view stage_folder = "PC/stage/";
inline std::string stage_scene(std::string_view stage) {
  return std::string(stage_folder) + std::string(stage) + ".gif";
}
inline std::string stage_floor(std::string_view stage) {
  return std::string(stage_folder) + std::string(stage) + "FOND.gif";
}
inline std::string stage_trees(std::string_view stage) {
  return std::string(stage_folder) + std::string(stage) + "ARBRE.gif";
}
inline constexpr const char* one_player_plaque = "PC/stage/1PLR.gif";

// The fighters' frames: one folder each, a file per pose drawn, the same
// names in both folders. Several of the game's frames may show one picture.
inline constexpr const char* fighter_a_folder = "PC/spritesA/";
inline constexpr const char* fighter_b_folder = "PC/spritesB/";
#define KORVALEN_FIGHTER_PICTURES(X)                                          \
  X(assis1) X(assis2) X(attente1) X(attente2) X(attente3) X(cou2) X(cou3)     \
  X(debout) X(decap1) X(decap2) X(decap3) X(decap4) X(devant1) X(devant2)     \
  X(devant3) X(front1) X(front2) X(front3) X(genou1) X(genou3) X(marche1)     \
  X(marche2) X(marche3) X(mort2) X(mort3) X(mort4) X(pied1) X(pied2)          \
  X(protegeD) X(protegeH) X(retourne1) X(retourne2) X(retourne3)              \
  X(roulade1) X(roulade2) X(roulade3) X(roulade5) X(saut1) X(saut2)           \
  X(tete1) X(tete2) X(toile1) X(toile2) X(toile3) X(toile4) X(tombe1)         \
  X(tombe2) X(tombe3) X(touche1) X(touche2) X(vainqueur1) X(vainqueur2)       \
  X(vainqueur3)

namespace fighter_picture {
#define KORVALEN_FIGHTER_PICTURE(name) inline constexpr const char* name = #name ".gif";
KORVALEN_FIGHTER_PICTURES(KORVALEN_FIGHTER_PICTURE)
#undef KORVALEN_FIGHTER_PICTURE
}  // namespace fighter_picture

#define KORVALEN_LISTED(name) fighter_picture::name,
inline constexpr const char* fighter_pictures[] = {KORVALEN_FIGHTER_PICTURES(KORVALEN_LISTED)};
#undef KORVALEN_LISTED

// The severed head and its shadow, kept in fighter A's folder whichever
// fighter lost it.
inline std::string severed_head(int frame) {
  return std::string(fighter_a_folder) + "tetedecap" + std::to_string(frame) + ".gif";
}
inline constexpr const char* head_shadow = "PC/spritesA/teteombre.gif";

// Everyone else on the stage, and the effects.
inline constexpr std::string_view sprites_folder = "PC/sprites/";
inline constexpr std::array<const char*, 6> goblin = {
    "PC/sprites/gnome1.gif", "PC/sprites/gnome2.gif",     "PC/sprites/gnome3.gif",
    "PC/sprites/gnome4.gif", "PC/sprites/gnomerire1.gif", "PC/sprites/gnomerire2.gif",
};
inline constexpr const char* sorcerer_1 = "PC/sprites/thulk1.gif";
inline constexpr const char* sorcerer_2 = "PC/sprites/thulk2.gif";
inline constexpr const char* princess = "PC/sprites/ysmera.gif";
inline constexpr std::array<const char*, 3> neck_spurts = {
    "PC/sprites/gicle1.gif", "PC/sprites/gicle2.gif", "PC/sprites/gicle3.gif"};
inline constexpr const char* hit_blood = "PC/sprites/sang.gif";
inline constexpr std::array<const char*, 3> fire = {
    "PC/sprites/feu1.gif", "PC/sprites/feu2.gif", "PC/sprites/feu3.gif"};

}  // namespace assets
