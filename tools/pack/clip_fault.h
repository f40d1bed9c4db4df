// A fault of one clip in a baked symbol, and how to say where it lies.
#pragma once

#include <string>
#include <vector>

#include "stage/clip.h"

namespace vaultmere::pack {

struct ClipFault {
    std::string symbol;
    std::vector<std::size_t> route;  ///< From the symbol down to the clip, counting clips but not sprites.
    std::string message;
};

/// Its names from the symbol down, as a room finds it: "zm24/s1".
std::string pathOf(const stage::Clip& clip);
std::vector<std::size_t> routeTo(const stage::Clip& clip);

}  // namespace vaultmere::pack
