// The rules of a grid of lamps where a press flips a cell one way and its neighbours the other.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace vaultmere::room {

/// Cells count from 1, row by row. A press on a lit cell darkens it and lights its neighbours (left, right, above,
/// below); a press on a dark cell lights it and darkens them. The goal is every cell lit but the `last`, and then a
/// press on that dark cell, which changes nothing.
class NeighbourGrid {
public:
    enum class Result { Changed, Solved };

    NeighbourGrid(int columns, int rows, std::set<int> start, int last)
        : columns_(columns), rows_(rows), start_(std::move(start)), last_(last), lit_(cellCount(), false) {
        reset();
    }

    void reset() {
        for (int cell = 1; cell <= cellCount(); ++cell) lit_[index(cell)] = start_.contains(cell);
    }

    Result press(int cell) {
        if (cell == last_ && atGoal()) return Result::Solved;
        const bool wasLit = lit_[index(cell)];
        for (const int neighbour : neighbours(cell)) lit_[index(neighbour)] = wasLit;
        lit_[index(cell)] = !wasLit;
        return Result::Changed;
    }

    bool lit(int cell) const { return lit_[index(cell)]; }
    void show(int cell, bool lit) { lit_[index(cell)] = lit; }
    int cellCount() const { return columns_ * rows_; }
    int last() const { return last_; }

    /// Every cell lit but the last.
    bool atGoal() const {
        for (int cell = 1; cell <= cellCount(); ++cell) {
            if (lit(cell) == (cell == last_)) return false;
        }
        return true;
    }

    std::vector<int> neighbours(int cell) const {
        const int row = (cell - 1) / columns_;
        const int column = (cell - 1) % columns_;
        std::vector<int> found;
        if (row > 0) found.push_back(cell - columns_);
        if (column > 0) found.push_back(cell - 1);
        if (column + 1 < columns_) found.push_back(cell + 1);
        if (row + 1 < rows_) found.push_back(cell + columns_);
        return found;
    }

    /// The fewest presses from what it shows to the goal, without the last press on the dark cell; none if the goal
    /// cannot be reached. It searches every layout, so it is meant for grids of up to about 25 cells.
    std::optional<std::vector<int>> wayToGoal() const {
        const auto cells = static_cast<std::size_t>(cellCount());
        const auto layouts = std::size_t{1} << cells;
        // Each cell's neighbours as a mask, and for each layout seen the one it was reached from.
        std::vector<std::uint32_t> around;
        for (int cell = 1; cell <= cellCount(); ++cell) {
            std::uint32_t mask = 0;
            for (const int neighbour : neighbours(cell)) mask |= bit(neighbour);
            around.push_back(mask);
        }
        std::vector<std::uint32_t> cameFrom(layouts, unseen);
        const std::uint32_t first = layoutOf(lit_);
        std::uint32_t goal = 0;
        for (int cell = 1; cell <= cellCount(); ++cell) goal |= cell == last_ ? 0U : bit(cell);
        std::vector<std::uint32_t> frontier{first};
        cameFrom[first] = first;
        for (std::size_t next = 0; next < frontier.size() && cameFrom[goal] == unseen; ++next) {
            const std::uint32_t from = frontier[next];
            for (int cell = 1; cell <= cellCount(); ++cell) {
                const std::uint32_t into = pressedOn(from, cell, around);
                if (cameFrom[into] != unseen) continue;
                cameFrom[into] = from;
                frontier.push_back(into);
            }
        }
        if (cameFrom[goal] == unseen) return std::nullopt;
        std::vector<int> way;
        for (std::uint32_t at = goal; at != first; at = cameFrom[at]) {
            int cell = 1;
            while (pressedOn(cameFrom[at], cell, around) != at) ++cell;
            way.insert(way.begin(), cell);
        }
        return way;
    }

private:
    static constexpr std::uint32_t unseen = 0xffffffffU;

    static std::size_t index(int cell) { return static_cast<std::size_t>(cell) - 1; }
    static std::uint32_t bit(int cell) { return std::uint32_t{1} << index(cell); }

    std::uint32_t layoutOf(const std::vector<bool>& lit) const {
        std::uint32_t layout = 0;
        for (int cell = 1; cell <= cellCount(); ++cell) layout |= lit[index(cell)] ? bit(cell) : 0U;
        return layout;
    }

    static std::uint32_t pressedOn(std::uint32_t layout, int cell, const std::vector<std::uint32_t>& around) {
        const std::uint32_t mask = around[index(cell)];
        return ((layout & bit(cell)) != 0 ? layout | mask : layout & ~mask) ^ bit(cell);
    }

    int columns_;
    int rows_;
    std::set<int> start_;
    int last_;
    std::vector<bool> lit_;
};

}  // namespace vaultmere::room
