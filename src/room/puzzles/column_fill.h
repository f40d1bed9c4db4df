// The rules of a panel of columns that a selector fills cell by cell.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vaultmere::room {

/// Columns count from 1, and the selector starts at the first. It steps to the previous or the next column, stopping
/// at either end; a fill puts one more cell into the selected column, unless it is full. No press is wrong.
class ColumnFill {
public:
    enum class Result { Unchanged, Changed, Solved };

    ColumnFill(int columns, int depth) : depth_(depth), filled_(static_cast<std::size_t>(columns), 0) {}

    Result previous() { return step(-1); }
    Result next() { return step(1); }

    Result fill() {
        int& count = filled_[static_cast<std::size_t>(selected_) - 1];
        if (count == depth_) return Result::Unchanged;
        ++count;
        return solved() ? Result::Solved : Result::Changed;
    }

    int selected() const { return selected_; }
    int filled(int column) const { return filled_[static_cast<std::size_t>(column) - 1]; }
    int columns() const { return static_cast<int>(filled_.size()); }
    int depth() const { return depth_; }
    bool solved() const {
        return std::all_of(filled_.begin(), filled_.end(), [this](int count) { return count == depth_; });
    }

private:
    Result step(int by) {
        const int to = std::clamp(selected_ + by, 1, columns());
        if (to == selected_) return Result::Unchanged;
        selected_ = to;
        return Result::Changed;
    }

    int depth_;
    std::vector<int> filled_;
    int selected_ = 1;
};

}  // namespace vaultmere::room
