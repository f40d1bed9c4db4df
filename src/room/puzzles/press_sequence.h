// The rules of a lock whose buttons are pressed in order.
#pragma once

#include <utility>
#include <vector>

namespace vaultmere::room {

/// A wrong press starts over and is not itself a first press.
class PressSequence {
public:
    enum class Result { Wrong, Right, Solved };

    explicit PressSequence(std::vector<int> order) : order_(std::move(order)) {}

    /// Until the lock is `ready`, every press is wrong.
    Result press(int button, bool ready) {
        if (!ready || button != order_[cont_]) {
            cont_ = 0;
            return Result::Wrong;
        }
        if (++cont_ < order_.size()) return Result::Right;
        cont_ = 0;
        return Result::Solved;
    }

private:
    std::vector<int> order_;
    std::size_t cont_ = 0;  ///< Right presses so far.
};

}  // namespace vaultmere::room
