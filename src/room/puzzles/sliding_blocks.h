// The rules of blocks that direction buttons push one step at a time, among fixed blocks that stop them.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace vaultmere::room {

/// Blocks count from 1. The selected block moves one step at a press; a step that brings its hit area over any other
/// block is taken back. The puzzle is solved while each goal block overlaps its zone.
class SlidingBlocks {
public:
    enum class Direction { Up, Down, Left, Right };
    enum class Result { Unchanged, Moved, Solved };

    struct Block {
        Rect bounds;  ///< As laid out.
        Rect hit;     ///< A movable block's inner area, as laid out.
        bool fixed = false;
    };
    struct Goal {
        int block = 0;
        Rect zone;
    };
    using Step = std::pair<int, Direction>;  ///< A block, and the way it moves.

    /// `step` is how far a block moves across and up or down.
    SlidingBlocks(std::vector<Block> blocks, Point step, std::vector<Goal> goals);

    int count() const { return static_cast<int>(blocks_.size()); }
    bool fixed(int block) const { return blocks_[index(block)].fixed; }
    /// Refuses a fixed block.
    bool select(int block);
    int selected() const { return selected_; }
    /// Nothing moves while no block is selected; the goal is tested after every other press.
    Result move(Direction direction);
    /// How far the block stands from where it was laid out.
    Point offset(int block) const;
    Rect bounds(int block) const { return placed(at_, index(block), false); }
    bool solved() const { return solved(at_); }

    /// The first movable block that could go beyond the box around the fixed blocks if it were alone among them; 0
    /// where the fixed blocks close every block in.
    int stray() const;
    /// The fewest steps to the goal; none if it cannot be reached, or not among so many layouts.
    std::optional<std::vector<Step>> wayToGoal(std::size_t mostLayouts = 1'000'000) const;

private:
    using Places = std::vector<std::pair<int, int>>;  ///< Each block's steps across and down from its start.

    static std::size_t index(int block) { return static_cast<std::size_t>(block) - 1; }
    Rect placed(const Places& at, std::size_t block, bool hit) const;
    bool solved(const Places& at) const;
    /// Whether the hit area of the block lies clear of every other block where `at` puts them, or of the fixed ones.
    bool fits(const Places& at, std::size_t block, bool fixedOnly = false) const;
    static std::pair<int, int> delta(Direction direction);

    std::vector<Block> blocks_;
    Point step_;
    std::vector<Goal> goals_;
    Places at_;
    int selected_ = 0;
};

}  // namespace vaultmere::room
