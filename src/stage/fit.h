// Puts a picture of any size into a frame.
#pragma once

#include "stage/clip.h"

namespace vaultmere::stage {

/// Makes the picture the frame's only content, stretched over the frame's area.
void fitInto(Clip& frame, const ClipPtr& picture);

}  // namespace vaultmere::stage
