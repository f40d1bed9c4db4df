// Finds the touch areas that a finger would miss: too small, or wholly covered.
#pragma once

#include "pack/clip_fault.h"
#include "package/package.h"

namespace vaultmere::pack {

/// An area passes if it is large enough, and can be reached, in at least one state of the clips around it. A symbol
/// that other symbols place is judged where they place it, since they may scale it.
std::vector<ClipFault> checkTouchAreas(const package::Package& package);

}  // namespace vaultmere::pack
