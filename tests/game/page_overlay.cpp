/*
 * Redraws something on a headless platform set to the page's 16 colours, first over colour 0 and
 * then over colour 15, and compares with the page only the pixels that come out alike both times,
 * since those are the ones the drawing painted.
 */
#include "page_overlay.h"

#include <array>

#include "model/see_through.h"
#include "platform/headless/headless_platform.h"
#include "scenario.h"

namespace scenario {

int misplaced_pixels(const platform::Frame& page,
                     const std::function<void(platform::Platform&)>& draw) {
  platform::HeadlessPlatform p(asset_root());
  p.set_screen_mode(platform::ScreenMode::colours_16);
  for (int i = 0; i < 16; ++i) p.set_palette_colour(i, page.colours[i]);
  std::array<platform::Frame, 2> drawn;
  for (int n : {0, 1}) {
    p.clear_screen(n == 0 ? 0 : 15);
    draw(p);
    drawn[n] = p.snapshot();
  }
  int shown = 0, misplaced = 0;
  for (std::size_t at = 0; at < page.pixels.size(); ++at) {
    if (drawn[0].pixels[at] != drawn[1].pixels[at]) continue;  // not painted
    ++shown;
    misplaced += page.pixels[at] != drawn[0].pixels[at];
  }
  // -1 tells a drawing that painted nothing apart from one that matched the page everywhere.
  return shown == 0 ? -1 : misplaced;
}

int misplaced_picture(const platform::Frame& page, const std::string& file, int x, int y,
                      bool red_key) {
  return misplaced_pixels(page, [&](platform::Platform& p) {
    const platform::ImageHandle picture = p.load_image(file);
    if (red_key) p.set_transparent_colour(game::see_through_index(p), picture);
    p.draw_image(picture, x, y);
  });
}

}  // namespace scenario
