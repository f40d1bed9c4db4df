/*
 * Stretches a picture over a frame, width and height separately, then shifts it until the centres
 * meet, wherever its pivot lies.
 */
#include "stage/fit.h"

namespace vaultmere::stage {

void fitInto(Clip& frame, const ClipPtr& picture) {
    frame.removeChildren();
    frame.add(picture).setPose({});
    picture->show();
    const Rect room = frame.bounds();
    const Rect natural = picture->bounds();
    // An empty picture has no size to divide by.
    if (natural.empty()) return;
    picture->setPose({.scaleX = room.width / natural.width, .scaleY = room.height / natural.height});
    picture->moveToStage(picture->toStage({}) + room.centre() - picture->bounds().centre());
}

}  // namespace vaultmere::stage
