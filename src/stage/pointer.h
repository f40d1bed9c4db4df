// Turns one finger's, or the mouse's, movements into touch events on the display tree.
#pragma once

#include <memory>
#include <vector>

#include "stage/clip.h"

namespace vaultmere::stage {

class Pointer {
public:
    explicit Pointer(Clip& root) : root_(root) {}

    void down(Point position);
    void move(Point position);
    void up(Point position);
    void leave();

    Point position() const { return position_; }
    /// Whether the pointing-hand cursor should show: over anything that takes touches, but for a mere blocker.
    bool overControl() const;

    /// The clip's pivot follows the pointer until the pointer is lifted or leaves.
    void drag(Clip& clip);

private:
    Clip& track(Point position);
    void hover(Clip* target);
    void bubble(Touch touch, Clip& target);
    void letGo();

    Clip& root_;
    Point position_;
    std::vector<std::weak_ptr<Clip>> hovered_;  ///< The clip under the pointer and its parents.
    std::weak_ptr<Clip> pressed_;
    std::weak_ptr<Clip> heldButton_;
    std::weak_ptr<Clip> dragged_;
};

}  // namespace vaultmere::stage
