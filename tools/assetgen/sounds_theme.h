// The theme: a tune in whole bars that loops without a seam.
#pragma once

#include "sound_io.h"

namespace assetgen::sound {

Samples theme();

}  // namespace assetgen::sound
