// The rules of a lock whose buttons are each pressed a set number of times, in any order of buttons.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "room/puzzles/press_sequence.h"

namespace vaultmere::room {

/// One button is finished before the next is begun. Turning to another button while one is half counted starts every
/// count afresh, and that press is the first of its own button; a press too many on a finished button starts afresh and
/// does not count.
class PressCount {
public:
    using Result = PressSequence::Result;

    explicit PressCount(std::vector<int> presses) : wanted_(std::move(presses)), counted_(wanted_.size(), 0) {}

    /// Buttons count from 1. Until the lock is `ready`, every press is wrong.
    Result press(int button, bool ready) {
        const auto pressed = static_cast<std::size_t>(button) - 1;
        if (!ready) return restart();
        for (std::size_t other = 0; other < wanted_.size(); ++other) {
            const bool halfCounted = counted_[other] != 0 && counted_[other] != wanted_[other];
            if (other != pressed && halfCounted) restart();
        }
        if (counted_[pressed] == wanted_[pressed]) return restart();
        ++counted_[pressed];
        if (counted_ != wanted_) return Result::Right;
        restart();
        return Result::Solved;
    }

private:
    Result restart() {
        std::fill(counted_.begin(), counted_.end(), 0);
        return Result::Wrong;
    }

    std::vector<int> wanted_;
    std::vector<int> counted_;
};

}  // namespace vaultmere::room
