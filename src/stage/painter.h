// Draws a display tree from back to front. Drawing changes nothing in the tree: what a touch hits never depends on it.
#pragma once

#include "platform/canvas.h"
#include "stage/clip.h"

namespace vaultmere::stage {

class Painter {
public:
    explicit Painter(platform::Canvas& canvas) : canvas_(canvas) {}

    void paint(const Clip& root);
    /// Whether a looping clip was drawn, so that the next frame will differ too.
    bool drewLoop() const { return drewLoop_; }

private:
    /// What a clip takes over from its parents.
    struct Inherited {
        Matrix toScreen;
        platform::Paint paint;
        Rect window = designArea;
        float playhead = 1;
    };

    void paint(const Clip& clip, Inherited from);

    platform::Canvas& canvas_;
    bool drewLoop_ = false;
};

}  // namespace vaultmere::stage
