// The rules of a panel of tiles of which some are right.
#pragma once

#include <algorithm>
#include <set>
#include <utility>

namespace vaultmere::room {

/// Each right tile pressed once, in any order and with no other press between, solves it. Any other press, and any
/// press before the panel is `ready`, clears what was picked.
class TilePick {
public:
    enum class Result { Wrong, Right, Solved };

    explicit TilePick(std::set<int> right) : right_(std::move(right)) {}

    Result press(int tile, bool ready) {
        if (!ready || !right_.contains(tile) || !picked_.insert(tile).second) {
            picked_.clear();
            return Result::Wrong;
        }
        return picked_.size() == right_.size() ? Result::Solved : Result::Right;
    }

    const std::set<int>& right() const { return right_; }

private:
    std::set<int> right_;
    std::set<int> picked_;
};

}  // namespace vaultmere::room
