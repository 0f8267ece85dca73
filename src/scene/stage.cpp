#include "scene/stage.h"

#include <string_view>

#include "model/assets.h"
#include "model/panel.h"
#include "scene/panel.h"

namespace game {

void set_up_stage(World& world, platform::Platform& p) {
  using platform::LoadMode;
  p.set_screen_mode(platform::ScreenMode::colours_16);
  p.clear_screen(0);

  // Each stage is a picture with its own 16 colours, a floor strip and a
  // foreground strip of trees, all three in the stage's palette.
  const std::string_view stage = name(world.round.stage);
  MediaHandles& media = world.media;
  const auto scene = p.load_image(assets::stage_scene(stage), LoadMode::own_palette);
  p.copy_palette(scene, platform::screen_page);
  p.draw_image(scene);
  media.floor_image = p.load_image(assets::stage_floor(stage), LoadMode::own_palette);
  media.foreground_image = p.load_image(assets::stage_trees(stage), LoadMode::own_palette);

  if (world.round.game_mode == GameMode::solo) {
    p.draw_image(p.load_image(assets::one_player_plaque), one_player_plaque_x, one_player_plaque_y);
  }

  print_panel_start(world, p);

  // The fight's texts are white whatever the stage's own entry 15 holds.
  p.set_palette_colour(15, platform::Platform::rgb32_colour(255, 255, 255));
}

}  // namespace game
