// The warriors' portraits for the controls page: head and shoulders, drawn
// the way the fighters are (their colours, shading and outline), larger.
#pragma once

#include "../image_io.h"

namespace assetgen::figures {

// A 40x72 portrait of warrior 'A' or 'B' on the key red, turned toward the
// middle of the page: A faces right, B (who stands on the right) faces left.
IndexedImage warrior_portrait(char fighter);

}  // namespace assetgen::figures
