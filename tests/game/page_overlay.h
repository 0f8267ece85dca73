// Checks that something was drawn on a presented page: it is drawn again on a
// fresh page of the same colours, once over black and once over white, and
// every pixel it paints on both must match the presented page.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

namespace scenario {

// How many of the pixels that `draw` paints differ from `page`; -1 when it
// paints nothing.
int misplaced_pixels(const platform::Frame& page,
                     const std::function<void(platform::Platform&)>& draw);

// The same for a picture of the asset tree drawn at (x, y); with `red_key`
// its pure red is left out, as the game asks for the head and the fire.
int misplaced_picture(const platform::Frame& page, const std::string& file, int x, int y,
                      bool red_key = false);

}  // namespace scenario
