/*
 * Walks the tree and hands each clip its own copy of what it inherits: matrix, paint, window and
 * playhead. A clip that is hidden, fully transparent or flat ends the walk for everything inside
 * it.
 */
#include "stage/painter.h"

#include <algorithm>
#include <iterator>

namespace vaultmere::stage {
namespace {

constexpr float pressedBrightness = 0.72F;
constexpr float pressedDepth = 2;

}  // namespace

void Painter::paint(const Clip& root) {
    canvas_.clip(designArea);
    paint(root, {});
}

void Painter::paint(const Clip& clip, Inherited from) {
    if (!clip.visible() || !clip.present()) return;
    const Definition& definition = clip.definition();

    Pose pose = clip.poseAt(from.playhead);
    if (clip.pressed_) {
        pose.position.y += pressedDepth;
        from.paint.brightness = pressedBrightness;
    }
    from.toScreen = from.toScreen * pose.matrix();
    from.paint.opacity *= pose.opacity;
    from.paint.glow = from.paint.glow || clip.glow_;
    if (from.paint.opacity <= 0 || from.toScreen.flat()) return;

    drewLoop_ = drewLoop_ || definition.loops;
    // Set only after the clip's own pose is taken: its key frames follow the timeline around it,
    // and its own states drive what is inside it.
    if (definition.states > 1) from.playhead = clip.playhead_;

    const Rect outerWindow = from.window;
    if (definition.mask) {
        from.window = outerWindow.intersected(from.toScreen.map(clip.facing(*definition.mask)));
        // The canvas still has the outer window here, so nothing needs restoring.
        if (from.window.empty()) return;
        canvas_.clip(from.window);
    }
    if (definition.sprite) {
        canvas_.draw(definition.sprite->image, clip.facing(definition.sprite->box), from.toScreen, from.paint);
    }
    if (definition.text) {
        const platform::TextBlock block = clip.textBlock();
        if (!block.text.empty()) canvas_.draw(block, from.toScreen, from.paint);
    }
    auto child = clip.children().begin();
    if (clip.stacking_) {
        const auto front = std::find_if(clip.children().rbegin(), clip.children().rend(),
                                        [](const ClipPtr& each) { return each->coversStage(); });
        // The base of a reverse iterator lies one past its element. If the fourth of five children
        // covers the stage, drawing starts at the fourth.
        if (front != clip.children().rend()) child = std::prev(front.base());
    }
    for (; child != clip.children().end(); ++child) paint(**child, from);
    // Siblings drawn after this clip must not be cut by its mask.
    if (definition.mask) canvas_.clip(outerWindow);
}

}  // namespace vaultmere::stage
