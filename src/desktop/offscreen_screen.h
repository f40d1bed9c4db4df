// A screen of the design size that needs no display.
#pragma once

#include <filesystem>

#include "desktop/compositor.h"

namespace vaultmere::desktop {

class OffscreenScreen {
public:
    static constexpr PixelSize size{static_cast<int>(designArea.width), static_cast<int>(designArea.height)};

    const Bitmap& frame(stage::Stage& stage) {
        compositor_.frame(stage, size);
        return compositor_.picture();
    }

    /// Draws a frame; false if the file could not be written.
    bool savePng(stage::Stage& stage, const std::filesystem::path& path) {
        return cairo_surface_write_to_png(frame(stage).surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
    }

private:
    Compositor compositor_;
};

}  // namespace vaultmere::desktop
