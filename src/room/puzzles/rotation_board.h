// The rules of a board whose cells move round in groups.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace vaultmere::room {

class RotationBoard {
public:
    using Group = std::vector<int>;  ///< Cells, counted from 1, in the order in which their colours move.

    RotationBoard(std::vector<int> start, std::vector<int> goal, std::vector<Group> groups)
        : cells_(std::move(start)), goal_(std::move(goal)), genarr_(std::move(groups)) {}

    const std::vector<int>& cells() const { return cells_; }
    /// The same board with other colours on its cells.
    RotationBoard from(std::vector<int> cells) const { return {std::move(cells), goal_, genarr_}; }
    std::size_t groups() const { return genarr_.size(); }
    bool solved() const { return cells_ == goal_; }

    const Group& group(std::size_t number) const { return genarr_[number]; }

    /// Each colour of the group moves one cell on, and the last comes round to the first.
    void turn(std::size_t group) {
        int carried = colour(genarr_[group].back());
        for (const int cell : genarr_[group]) std::swap(carried, colour(cell));
    }

    /// Turns that bring the board to its goal, or none if it cannot get there. They are not always the fewest: a board
    /// of many cells has far too many layouts to search them all.
    std::optional<std::vector<std::size_t>> wayToGoal() const;

private:
    int& colour(int cell) { return cells_[static_cast<std::size_t>(cell) - 1]; }

    std::vector<int> cells_;
    std::vector<int> goal_;
    std::vector<Group> genarr_;  ///< The group of each button.
};

}  // namespace vaultmere::room
