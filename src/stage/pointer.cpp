/*
 * Turns pointer positions into touches on the tree. Presses, moves and releases first go through
 * track(), which carries a dragged clip along, updates the hovered clips and finds the target, or
 * the root if nothing is hit. Clips are remembered between calls by weak pointers, so one
 * destroyed meanwhile simply drops out.
 */
#include "stage/pointer.h"

#include <algorithm>

namespace vaultmere::stage {
namespace {

/// A clip and its parents, held so that handlers may take the tree apart meanwhile.
std::vector<ClipPtr> pathUp(Clip* clip) {
    std::vector<ClipPtr> path;
    for (; clip != nullptr; clip = clip->parent()) path.push_back(clip->shared_from_this());
    return path;
}

}  // namespace

void Pointer::down(Point position) {
    // Ends a press that is still open, so that no earlier button stays pressed.
    letGo();
    Clip& target = track(position);
    pressed_ = target.weak_from_this();
    for (const auto& clip : pathUp(&target)) {
        if (!clip->definition().button) continue;
        heldButton_ = clip;
        clip->pressed_ = true;
        clip->changed();
        // Only the innermost button around the target looks pressed.
        break;
    }
    bubble(Touch::Press, target);
}

void Pointer::move(Point position) {
    const ClipPtr target = track(position).shared_from_this();
    root_.fire(Touch::Move, 0, {position_, *target});
}

void Pointer::up(Point position) {
    const ClipPtr target = track(position).shared_from_this();
    // Compared before letGo(), which forgets the pressed clip.
    const bool tapped = pressed_.lock() == target;
    letGo();
    bubble(Touch::Release, *target);
    // A Release handler may have taken the target out of the tree, and then no Tap follows.
    if (tapped && root_.holds(*target)) bubble(Touch::Tap, *target);
}

void Pointer::leave() {
    letGo();
    hover(nullptr);
    root_.fire(Touch::Leave, 0, {position_, root_});
}

bool Pointer::overControl() const {
    const Clip* target = root_.hit(position_);
    // What spans the screen only blocks the touches meant for things beneath it.
    return target != nullptr && target->bounds().width < designArea.width &&
           target->bounds().height < designArea.height;
}

void Pointer::drag(Clip& clip) {
    dragged_ = clip.weak_from_this();
    clip.moveToStage(position_);
}

Clip& Pointer::track(Point position) {
    position_ = position;
    // Moved before the hit test, so that hovering sees the dragged clip in its new place.
    if (const ClipPtr dragged = dragged_.lock()) dragged->moveToStage(position);
    hover(root_.hit(position));
    Clip* target = root_.hit(position);  // The hover handlers may have changed the tree.
    return target != nullptr ? *target : root_;
}

void Pointer::hover(Clip* target) {
    const std::vector<ClipPtr> now = pathUp(target);
    std::vector<ClipPtr> before;
    for (const auto& clip : hovered_) {
        if (ClipPtr held = clip.lock()) before.push_back(std::move(held));
    }
    // Stored before any handler runs, so that a nested call compares with the new path.
    hovered_.assign(now.begin(), now.end());

    const auto tell = [this](Touch touch, const std::vector<ClipPtr>& clips, const std::vector<ClipPtr>& except) {
        for (const auto& clip : clips) {
            if (std::find(except.begin(), except.end(), clip) == except.end()) clip->fire(touch, 0, {position_, *clip});
        }
    };
    // Moving from one child to its sibling sends Out to the first and Over to the second, and
    // nothing to their common parents.
    tell(Touch::Out, before, now);
    tell(Touch::Over, now, before);
}

void Pointer::bubble(Touch touch, Clip& target) {
    for (const auto& clip : pathUp(&target)) clip->fire(touch, 0, {position_, target});
}

void Pointer::letGo() {
    if (const ClipPtr button = heldButton_.lock()) {
        button->pressed_ = false;
        button->changed();
    }
    heldButton_.reset();
    pressed_.reset();
    dragged_.reset();
}

}  // namespace vaultmere::stage
