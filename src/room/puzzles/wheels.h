// The rules of a wheel lock.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace vaultmere::room {

/// Drums that start at face 1 and turn one way only. A drum has an end: it does not wrap round.
class Wheels {
public:
    struct Wheel {
        int faces = 1;
        int target = 1;
        int face = 1;
    };

    explicit Wheels(std::vector<Wheel> wheels) : wheels_(std::move(wheels)) {}

    std::size_t size() const { return wheels_.size(); }

    /// Gives the face that the wheel then shows.
    int turn(std::size_t index) {
        Wheel& wheel = wheels_[index];
        wheel.face = std::min(wheel.face + 1, wheel.faces);
        return wheel.face;
    }

    bool solved() const {
        return std::all_of(wheels_.begin(), wheels_.end(), [](Wheel wheel) { return wheel.face == wheel.target; });
    }

private:
    std::vector<Wheel> wheels_;
};

}  // namespace vaultmere::room
