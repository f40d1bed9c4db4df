// Finds what matters in a room's views that the room's own controls would lie over.
#pragma once

#include "pack/clip_fault.h"
#include "room/level.h"

namespace vaultmere::pack {

/// Every named or touchable clip of every view, in every state of the clips around it, must keep off the play bar, the
/// inventory strip and the back or close button of its kind of view. A scene's way back is the one thing that may lie
/// where a close-up has its back button.
std::vector<ClipFault> checkFrameCovers(const room::Level& level);

}  // namespace vaultmere::pack
