// Decodes sprites.
#pragma once

#include <string_view>

#include "desktop/bitmap.h"

namespace vaultmere::desktop {

/// Scales while it decodes, so the picture never exists at its baked size. Damaged or absurd ones give an empty bitmap.
Bitmap decodeWebp(std::string_view bytes, PixelSize size);

}  // namespace vaultmere::desktop
