// The rules of a marker that direction buttons move from node to node of a maze.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace vaultmere::room {

/// Nodes and buttons count from 1. Each node lists the node that each button leads to, 0 where a wall stops it; the
/// maze is solved once the marker stands on the goal.
class ButtonMaze {
public:
    static constexpr int buttons = 4;
    using Ways = std::vector<std::array<int, buttons>>;

    ButtonMaze(Ways ways, int start, int goal) : ways_(std::move(ways)), at_(start), goal_(goal) {}

    int nodes() const { return static_cast<int>(ways_.size()); }
    int at() const { return at_; }
    bool solved() const { return at_ == goal_; }
    /// Where the button leads from the marker's node; 0 at a wall.
    int leadsTo(int button) const { return way(at_, button); }

    /// Refuses a press at a wall.
    bool press(int button) {
        const int to = leadsTo(button);
        if (to == 0) return false;
        at_ = to;
        return true;
    }
    void standOn(int node) { at_ = node; }

    /// The fewest presses from the marker's node to the goal; none if the goal cannot be reached.
    std::optional<std::vector<int>> wayToGoal() const {
        std::vector<int> before(ways_.size() + 1, -1);  // The node each was first reached from, and by which button.
        std::vector<int> button(ways_.size() + 1, 0);
        std::queue<int> next;
        before[static_cast<std::size_t>(at_)] = 0;
        for (next.push(at_); !next.empty(); next.pop()) {
            const int from = next.front();
            if (from == goal_) break;
            for (int press = 1; press <= buttons; ++press) {
                const int to = way(from, press);
                if (to == 0 || before[static_cast<std::size_t>(to)] != -1) continue;
                before[static_cast<std::size_t>(to)] = from;
                button[static_cast<std::size_t>(to)] = press;
                next.push(to);
            }
        }
        if (before[static_cast<std::size_t>(goal_)] == -1) return std::nullopt;
        std::vector<int> presses;
        for (int node = goal_; node != at_; node = before[static_cast<std::size_t>(node)]) {
            presses.insert(presses.begin(), button[static_cast<std::size_t>(node)]);
        }
        return presses;
    }

private:
    int way(int node, int button) const {
        return ways_[static_cast<std::size_t>(node) - 1][static_cast<std::size_t>(button) - 1];
    }

    Ways ways_;
    int at_;
    int goal_;
};

}  // namespace vaultmere::room
