// Every file of the PC/ tree the game reads, named once. The game loads them
// from here, the asset generator writes them to these paths, and the tests
// look for them here, so a picture or sound can be renamed in one place;
// every_file() at the end lists them all.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/vocab.h"

namespace assets {

// The folders, each spelled once; the compiler joins them to the file names.
#define KORVALEN_SOUND "PC/sound/"
#define KORVALEN_MENU "PC/menu/"
#define KORVALEN_STAGE "PC/stage/"
#define KORVALEN_SPRITES_A "PC/spritesA/"
#define KORVALEN_SPRITES_B "PC/spritesB/"
#define KORVALEN_SPRITES "PC/sprites/"

// Sounds of the fight. The two "nothing" files are silent clips: playing one
// cuts off the effect still sounding.
inline constexpr const char* sword_swing = KORVALEN_SOUND "epee.ogg";
inline constexpr const char* blades_clash = KORVALEN_SOUND "cling.ogg";
inline constexpr const char* wound = KORVALEN_SOUND "touche.ogg";
inline constexpr const char* fall = KORVALEN_SOUND "tombe.ogg";
inline constexpr const char* head_bounce = KORVALEN_SOUND "tete.ogg";
inline constexpr const char* head_butt = KORVALEN_SOUND "coupdetete.ogg";
inline constexpr const char* beheading = KORVALEN_SOUND "decapite.ogg";
inline constexpr const char* silence_a = KORVALEN_SOUND "rien.wav";
inline constexpr const char* silence_b = KORVALEN_SOUND "rien.ogg";
inline constexpr const char* effect_cut = KORVALEN_SOUND "nothing.ogg";
inline constexpr const char* theme = KORVALEN_SOUND "theme.ogg";

// The front end's pictures.
inline constexpr const char* splash = KORVALEN_MENU "quon.gif";
inline constexpr const char* title = KORVALEN_MENU "titre.gif";
inline constexpr const char* window_icon = KORVALEN_MENU "icone.gif";
inline constexpr const char* portrait_a = KORVALEN_MENU "playerA.png";
inline constexpr const char* portrait_b = KORVALEN_MENU "playerB.png";
inline constexpr const char* moving_diagram = KORVALEN_MENU "controls1.gif";
inline constexpr const char* fighting_diagram = KORVALEN_MENU "controls2.gif";
inline constexpr const char* credits = KORVALEN_MENU "team.bmp";

// A stage is three pictures sharing its 16 colours: the scene, its floor
// strip and its foreground trees, named after the stage.
inline constexpr std::string_view stage_folder = KORVALEN_STAGE;
inline std::string stage_scene(std::string_view stage) {
  return std::string(stage_folder) + std::string(stage) + ".gif";
}
inline std::string stage_floor(std::string_view stage) {
  return std::string(stage_folder) + std::string(stage) + "FOND.gif";
}
inline std::string stage_trees(std::string_view stage) {
  return std::string(stage_folder) + std::string(stage) + "ARBRE.gif";
}
inline constexpr const char* one_player_plaque = KORVALEN_STAGE "1PLR.gif";

// The fighters' frames: one folder each, a file per pose drawn, the same
// names in both folders. Several of the game's frames may show one picture.
inline constexpr const char* fighter_a_folder = KORVALEN_SPRITES_A;
inline constexpr const char* fighter_b_folder = KORVALEN_SPRITES_B;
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

// The severed head (frames 1 to 6) and its shadow, kept in fighter A's
// folder whichever fighter lost it.
inline constexpr int severed_head_frames = 6;
inline std::string severed_head(int frame) {
  return std::string(fighter_a_folder) + "tetedecap" + std::to_string(frame) + ".gif";
}
inline constexpr const char* head_shadow = KORVALEN_SPRITES_A "teteombre.gif";

// Everyone else on the stage, and the effects.
inline constexpr std::array<const char*, 6> goblin = {
    KORVALEN_SPRITES "gnome1.gif",     KORVALEN_SPRITES "gnome2.gif",
    KORVALEN_SPRITES "gnome3.gif",     KORVALEN_SPRITES "gnome4.gif",
    KORVALEN_SPRITES "gnomerire1.gif", KORVALEN_SPRITES "gnomerire2.gif",
};
inline constexpr const char* sorcerer_1 = KORVALEN_SPRITES "thulk1.gif";
inline constexpr const char* sorcerer_2 = KORVALEN_SPRITES "thulk2.gif";
inline constexpr const char* princess = KORVALEN_SPRITES "ysmera.gif";
inline constexpr std::array<const char*, 3> neck_spurts = {
    KORVALEN_SPRITES "gicle1.gif", KORVALEN_SPRITES "gicle2.gif", KORVALEN_SPRITES "gicle3.gif"};
inline constexpr const char* hit_blood = KORVALEN_SPRITES "sang.gif";
inline constexpr std::array<const char*, 3> fire = {
    KORVALEN_SPRITES "feu1.gif", KORVALEN_SPRITES "feu2.gif", KORVALEN_SPRITES "feu3.gif"};

#undef KORVALEN_SOUND
#undef KORVALEN_MENU
#undef KORVALEN_STAGE
#undef KORVALEN_SPRITES_A
#undef KORVALEN_SPRITES_B
#undef KORVALEN_SPRITES

// The whole PC/ tree: the generator writes these files and no others, and the
// tests look for each of them.
inline std::vector<std::string> every_file() {
  std::vector<std::string> files = {
      sword_swing, blades_clash,      wound,       fall,       head_bounce,    head_butt,
      beheading,   silence_a,         silence_b,   effect_cut, theme,          splash,
      title,       window_icon,       portrait_a,  portrait_b, moving_diagram, fighting_diagram,
      credits,     one_player_plaque, head_shadow, sorcerer_1, sorcerer_2,     princess,
      hit_blood};
  for (std::string_view stage : game::Stage_names)
    files.insert(files.end(), {stage_scene(stage), stage_floor(stage), stage_trees(stage)});
  for (const char* folder : {fighter_a_folder, fighter_b_folder})
    for (const char* picture : fighter_pictures) files.push_back(std::string(folder) + picture);
  for (int frame = 1; frame <= severed_head_frames; ++frame) files.push_back(severed_head(frame));
  files.insert(files.end(), goblin.begin(), goblin.end());
  files.insert(files.end(), neck_spurts.begin(), neck_spurts.end());
  files.insert(files.end(), fire.begin(), fire.end());
  return files;
}

}  // namespace assets
