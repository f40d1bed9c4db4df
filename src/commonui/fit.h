// Puts a picture of any size into a frame.
#pragma once

#include "stage/clip.h"

namespace vaultmere::commonui {

/// Makes the picture the frame's only content, stretched over the frame's area.
void fitInto(stage::Clip& frame, const stage::ClipPtr& picture);

}  // namespace vaultmere::commonui
