// The rules of a picture whose tiles change places, with their neighbours or with any other.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace vaultmere::room {

/// Places count from 0, row by row. It is solved when the pictures stand in the order of their numbers. Several tiles
/// may show the same picture, such as a colour.
class SwapBoard {
public:
    static constexpr std::size_t anyTwo = 0;  ///< For `columns`: any two tiles change places, a tile even with itself.

    SwapBoard(std::size_t columns, std::vector<int> pictures) : columns_(columns), pictures_(std::move(pictures)) {}

    const std::vector<int>& pictures() const { return pictures_; }
    std::size_t columns() const { return columns_; }
    bool solved() const { return std::is_sorted(pictures_.begin(), pictures_.end()); }

    /// Refuses a layout that is not made of this board's pictures.
    bool adopt(const std::vector<int>& layout) {
        if (!std::is_permutation(layout.begin(), layout.end(), pictures_.begin(), pictures_.end())) return false;
        pictures_ = layout;
        return true;
    }

    /// Refuses places that do not share an edge, unless any two may change places.
    bool swap(std::size_t one, std::size_t other) {
        if (!mayChange(one, other)) return false;
        std::swap(pictures_[one], pictures_[other]);
        return true;
    }

    /// The places that a place may swap with, in order; on a board of any two, all of them.
    std::vector<std::size_t> neighbours(std::size_t place) const {
        std::vector<std::size_t> found;
        for (std::size_t other = 0; other < pictures_.size(); ++other) {
            if (mayChange(place, other) && other != place) found.push_back(other);
        }
        return found;
    }

private:
    bool mayChange(std::size_t one, std::size_t other) const {
        if (columns_ == anyTwo) return true;
        const std::size_t apart = std::max(one, other) - std::min(one, other);
        const bool sameRow = one / columns_ == other / columns_;
        return apart == (sameRow ? 1 : columns_);
    }

    std::size_t columns_;
    std::vector<int> pictures_;
};

}  // namespace vaultmere::room
