// Decodes sprites.
#pragma once

#include <string_view>

#include "desktop/bitmap.h"

namespace vaultmere::desktop {

/// Reads only the header.
bool isOpaqueWebp(std::string_view bytes);

/// Fills the bitmap, scaling while it decodes, and returns it. A damaged or absurd picture gives an empty one.
Bitmap decodeWebp(std::string_view bytes, Bitmap bitmap);

}  // namespace vaultmere::desktop
