// Draws a display tree from back to front.
#pragma once

#include "platform/canvas.h"
#include "stage/clip.h"

namespace vaultmere::stage {

class Painter {
public:
    Painter(platform::Canvas& canvas, Duration now) : canvas_(canvas), now_(now) {}

    void paint(Clip& root);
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

    void paint(Clip& clip, Inherited from);
    void loop(Clip& clip);

    platform::Canvas& canvas_;
    Duration now_;
    bool drewLoop_ = false;
};

}  // namespace vaultmere::stage
