// Finds the touch areas that a finger would miss: too small, or wholly covered.
#pragma once

#include <string>
#include <vector>

#include "package/package.h"

namespace vaultmere::pack {

struct TouchFault {
    std::string symbol;
    std::vector<std::size_t> route;  ///< From the symbol down to the clip, counting clips but not sprites.
    std::string message;
};

/// An area passes if it is large enough, and can be reached, in at least one state of the clips around it. A symbol
/// that other symbols place is judged where they place it, since they may scale it.
std::vector<TouchFault> checkTouchAreas(const package::Package& package);

}  // namespace vaultmere::pack
