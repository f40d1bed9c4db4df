// How a clip stands in its parent, and the ways from one pose to another.
#pragma once

#include <chrono>
#include <vector>

#include "platform/geometry.h"

namespace vaultmere::stage {

using Duration = std::chrono::milliseconds;

struct Pose {
    Point position;
    float rotation = 0;  ///< Degrees, clockwise.
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;

    Matrix matrix() const { return Matrix::compose(position, rotation, scaleX, scaleY); }

    /// This pose moved, turned, scaled and faded by another.
    Pose offsetBy(const Pose& offset) const;

    friend bool operator==(const Pose&, const Pose&) = default;
};

enum class Ease { Linear, In, Out, Both };

/// Shapes a progress from 0 to 1.
float eased(Ease ease, float progress);

Pose between(const Pose& from, const Pose& to, float progress);

struct KeyFrame {
    float state = 1;
    Pose offset;
    Ease ease = Ease::Linear;  ///< Of the way to this key.
};

/// The offset that key frames, in rising order of state, give at a playhead.
Pose offsetAt(const std::vector<KeyFrame>& keys, float playhead);

}  // namespace vaultmere::stage
