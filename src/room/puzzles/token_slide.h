// The rules of tokens that slide along the links of a graph into its gaps.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace vaultmere::room {

/// Cells count from 1, and each shows a state: a kind of token, or the gap. Tokens of one kind are alike.
class TokenSlide {
public:
    /// For each cell, the cells that a token on it may move into, in the order in which they are tried. A link may
    /// go one way only.
    using Links = std::vector<std::vector<int>>;
    using Step = std::pair<int, int>;   ///< From a cell with a token into a gap.
    static constexpr int anything = 0;  ///< In a goal: a cell that may show whatever it likes.

    /// The goal has a state, or `anything`, for each cell.
    TokenSlide(std::vector<int> layout, Links links, int gap, std::vector<int> goal);

    const std::vector<int>& layout() const { return layout_; }
    int state(int cell) const { return layout_[index(cell)]; }
    bool isGap(int cell) const { return state(cell) == gap_; }
    bool solved() const { return matches(layout_); }

    /// Refuses a layout that is not made of this board's tokens and gaps.
    bool adopt(const std::vector<int>& layout);
    /// The first gap that a token on the cell may move into; 0 if there is none, or the cell is a gap.
    int gapFor(int cell) const;
    /// Only along a link, from a token into a gap.
    bool canMove(int from, int into) const;
    /// Refuses a step that it cannot make.
    bool move(int from, int into);

    /// The fewest steps to the goal where the search is small enough, and otherwise a short way; none if none is
    /// found among so many layouts. Steps `byTaps` each go into the gap that gapFor() gives.
    std::optional<std::vector<Step>> wayToGoal(bool byTaps, std::size_t mostLayouts = 4'000'000) const;

private:
    static std::size_t index(int cell) { return static_cast<std::size_t>(cell) - 1; }
    bool matches(const std::vector<int>& layout) const;

    std::vector<int> layout_;
    Links links_;
    int gap_;
    std::vector<int> goal_;
};

}  // namespace vaultmere::room
