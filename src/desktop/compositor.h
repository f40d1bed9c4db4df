// Turns the stage into pixels, repainting only what changed. The window and the tests see the very same picture.
#pragma once

#include <vector>

#include "desktop/bitmap_cache.h"
#include "desktop/display_list.h"
#include "stage/stage.h"

namespace vaultmere::desktop {

class Compositor {
public:
    /// Brings the picture up to date, with the design area stretched to `size`. Returns the boxes that were repainted.
    std::vector<Rect> frame(stage::Stage& stage, PixelSize size);
    std::vector<Rect> frame(DisplayList list);

    const Bitmap& picture() const { return picture_; }
    const BitmapCache& cache() const { return cache_; }

private:
    void repaint(const Rect& area);

    BitmapCache cache_;
    DisplayList shown_{PixelSize{}};
    Bitmap picture_;
};

}  // namespace vaultmere::desktop
