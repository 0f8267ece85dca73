// Reading picture files (GIF, PNG, BMP) into a DecodedPicture, before any
// palette matching. Both backends read their pictures through this, so the
// game sees the same picture whether it plays in a window or headless.
#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

// Decodes the file. Paletted files (one byte per pixel) keep their
// pixel indices, their palette (as many colours as the file holds) and their
// transparent index; every other file comes as RGBA, a colour-keyed pixel
// becoming alpha 0. False, with `out` left empty, when the file is missing or
// cannot be read as a picture.
bool decode_picture_file(const std::string& file, DecodedPicture& out);

}  // namespace platform
