// Renders runs of still art to trimmed WebP sprites.
#pragma once

#include <string>
#include <vector>

#include "pack/source.h"
#include "platform/geometry.h"

namespace vaultmere::pack {

struct Drawing {
    std::string markup;  ///< What goes inside an <svg>.
    Rect viewBox;
    Place place;

    // Filled in by rendering; the picture stays empty if nothing shows.
    std::string webp;
    Rect box;
};

/// Uses every core, and skips what the cache folder already holds.
void renderAll(std::vector<Drawing>& drawings, const fs::path& cache);

}  // namespace vaultmere::pack
