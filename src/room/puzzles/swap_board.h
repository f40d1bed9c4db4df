// The rules of a picture whose tiles change places with their neighbours.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace vaultmere::room {

/// Places count from 0, row by row. It is solved when the pictures stand in the order of their numbers.
class SwapBoard {
public:
    SwapBoard(std::size_t columns, std::vector<int> pictures) : columns_(columns), pictures_(std::move(pictures)) {}

    const std::vector<int>& pictures() const { return pictures_; }
    bool solved() const { return std::is_sorted(pictures_.begin(), pictures_.end()); }

    /// Refuses a layout that is not made of this board's pictures.
    bool adopt(const std::vector<int>& layout) {
        if (!std::is_permutation(layout.begin(), layout.end(), pictures_.begin(), pictures_.end())) return false;
        pictures_ = layout;
        return true;
    }

    /// Refuses places that do not share an edge.
    bool swap(std::size_t one, std::size_t other) {
        const std::size_t apart = std::max(one, other) - std::min(one, other);
        const bool sameRow = one / columns_ == other / columns_;
        if (apart != (sameRow ? 1 : columns_)) return false;
        std::swap(pictures_[one], pictures_[other]);
        return true;
    }

private:
    std::size_t columns_;
    std::vector<int> pictures_;
};

}  // namespace vaultmere::room
