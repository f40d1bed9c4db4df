/*
 * Does the arithmetic of poses, as plain functions that keep no state. One pose can be laid on
 * another, or mixed with another by a progress that has been shaped first. The key-frame lookup
 * joins these steps: it finds the keys on either side of a playhead and mixes their offsets.
 */
#include "stage/pose.h"

#include <algorithm>
#include <cmath>

namespace vaultmere::stage {

Pose Pose::offsetBy(const Pose& offset) const {
    return {position + offset.position, rotation + offset.rotation, scaleX * offset.scaleX, scaleY * offset.scaleY,
            opacity * offset.opacity};
}

float eased(Ease ease, float progress) {
    const float t = std::clamp(progress, 0.F, 1.F);
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Both: return t * t * (3 - 2 * t);
        case Ease::Linear: break;
    }
    return t;
}

Pose between(const Pose& from, const Pose& to, float progress) {
    const auto mix = [progress](float a, float b) { return std::lerp(a, b, progress); };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            mix(from.rotation, to.rotation),
            mix(from.scaleX, to.scaleX),
            mix(from.scaleY, to.scaleY),
            mix(from.opacity, to.opacity)};
}

Pose offsetAt(const std::vector<KeyFrame>& keys, float playhead) {
    if (keys.empty()) return {};
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const KeyFrame& key) { return key.state > playhead; });
    if (next == keys.begin()) return next->offset;
    const KeyFrame& last = *std::prev(next);
    if (next == keys.end()) return last.offset;
    // A playhead of 2.5 between keys at 1 and 3 gives 1.5 / 2 = 0.75. The divisor is above 0,
    // because last.state <= playhead < next->state.
    return between(last.offset, next->offset, eased(next->ease, (playhead - last.state) / (next->state - last.state)));
}

}  // namespace vaultmere::stage
