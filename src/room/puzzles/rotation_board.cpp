// Cells a1, a2, ..., whose state is their colour, and buttons bt1, bt2, ... that each turn a group of them one place.
// The board starts afresh at each visit.
//
//     rotationBoard: {start: [2, 1, 2, 1], goal: [1, 1, 2, 2], groups: [[1, 2], [3, 4], [1, 3], [2, 4]]}
//     rotationBoard: {..., glide: true}     each cell glides to its new place, and the board takes no press meanwhile
#include "room/puzzles/rotation_board.h"

#include <algorithm>
#include <deque>
#include <map>

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration pauseBeforeOpening{200};
constexpr stage::Duration glideLength{500};
constexpr stage::Duration instantTurn{150};  ///< For the explorer: a turn that does not glide, and a little more.
constexpr stage::Duration glidingTurn{650};

class RotationBoardSkin : public Skin {
public:
    RotationBoardSkin(Prop& prop, RotationBoard board, bool glides)
        : Skin(prop), board_(std::move(board)), cells_(prop.parts("a", board_.cells().size())), glides_(glides) {
        showColours();
    }

    void arm() override {
        for (std::size_t group = 0; group < board_.groups(); ++group) {
            prop_.touches().onPress(prop_.part(numbered("bt", group + 1)), [this, group] { turn(group); });
        }
    }

private:
    void turn(std::size_t group) {
        if (gliding_ > 0) return;
        board_.turn(group);
        showColours();
        if (glides_) glide(board_.group(group));
        if (board_.solved() && prop_.ready()) prop_.pass();
    }

    /// Each cell of the group shows its new colour at once, and brings it from the cell that it came from.
    void glide(const RotationBoard::Group& group) {
        std::vector<stage::Pose> homes;
        for (const int cell : group) homes.push_back(cells_[static_cast<std::size_t>(cell) - 1]->pose());
        for (std::size_t i = 0; i < group.size(); ++i) {
            stage::Clip& cell = *cells_[static_cast<std::size_t>(group[i]) - 1];
            cell.setPose(homes[(i + group.size() - 1) % group.size()]);
            cell.bringToFront();
            ++gliding_;
            prop_.visit().tween(cell, homes[i], glideLength, [this] { --gliding_; });
        }
    }

    void showColours() {
        for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->jumpTo(board_.cells()[i]);
    }

    RotationBoard board_;
    std::vector<stage::Clip*> cells_;
    bool glides_;
    int gliding_ = 0;
};

std::vector<Move> turnGroups(const RotationBoard& rules, stage::Duration wait, stage::Clip& prop) {
    std::vector<int> cells;
    for (std::size_t number = 1; number <= rules.cells().size(); ++number) {
        cells.push_back(prop.at(numbered("a", number)).state());
    }
    std::vector<Move> moves;
    for (const std::size_t group : rules.from(cells).wayToGoal().value_or(std::vector<std::size_t>{})) {
        moves.push_back({numbered("bt", group + 1), {}, wait});
    }
    return moves;
}

}  // namespace

// The goal is reached a run of cells at a time: the next cells that want one colour, moved into place by the groups
// that leave the cells already placed alone. For that only which cells hold the colour matters, and those layouts are
// few enough to search.
std::optional<std::vector<std::size_t>> RotationBoard::wayToGoal() const {
    RotationBoard board = *this;
    std::vector<std::size_t> way;
    std::vector<bool> placed(cells_.size(), false);
    for (std::size_t first = 0; first < cells_.size();) {
        std::size_t end = first;
        while (end < cells_.size() && goal_[end] == goal_[first]) ++end;
        std::vector<std::size_t> free;
        for (std::size_t group = 0; group < genarr_.size(); ++group) {
            const auto touchesPlaced = [&](int cell) { return placed[static_cast<std::size_t>(cell) - 1]; };
            if (std::none_of(genarr_[group].begin(), genarr_[group].end(), touchesPlaced)) free.push_back(group);
        }

        using Holders = std::vector<bool>;  // which cells hold the run's colour
        const auto holders = [&](const RotationBoard& from) {
            Holders held;
            for (const int colour : from.cells_) held.push_back(colour == goal_[first]);
            return held;
        };
        const auto done = [&](const Holders& held) {
            return std::all_of(held.begin() + first, held.begin() + end, [](bool b) { return b; });
        };
        std::map<Holders, std::pair<Holders, std::size_t>> cameFrom;
        const Holders begin = holders(board);
        std::optional<Holders> reached = done(begin) ? std::optional(begin) : std::nullopt;
        for (std::deque<Holders> queue{begin}; !queue.empty() && !reached; queue.pop_front()) {
            for (const std::size_t group : free) {
                Holders next = queue.front();
                bool carried = next[static_cast<std::size_t>(genarr_[group].back()) - 1];
                for (const int cell : genarr_[group]) {
                    const bool held = next[static_cast<std::size_t>(cell) - 1];
                    next[static_cast<std::size_t>(cell) - 1] = carried;
                    carried = held;
                }
                if (next == begin || cameFrom.contains(next)) continue;
                cameFrom.emplace(next, std::pair(queue.front(), group));
                if (done(next)) {
                    reached = next;
                    break;
                }
                queue.push_back(std::move(next));
            }
        }
        if (!reached) return std::nullopt;
        std::vector<std::size_t> turns;
        for (Holders at = *reached; at != begin; at = cameFrom.at(at).first) turns.push_back(cameFrom.at(at).second);
        for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) {
            board.turn(*turn);
            way.push_back(*turn);
        }
        for (std::size_t cell = first; cell < end; ++cell) placed[cell] = true;
        first = end;
    }
    return way;
}

void readRotationBoard(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"start", "goal", "groups", "glide"});
    const std::vector<int> start = row["start"].numbers();
    const std::vector<int> goal = row["goal"].numbers();
    if (!std::is_permutation(goal.begin(), goal.end(), start.begin(), start.end())) {
        row["goal"].fail("the goal must have the same colours as the start");
    }
    const int colours = *std::max_element(start.begin(), start.end());
    for (std::size_t number = 1; number <= start.size(); ++number) source.part(numbered("a", number), colours);

    std::vector<RotationBoard::Group> groups;
    for (const Row& group : row["groups"].list()) {
        groups.push_back(group.numbers(static_cast<int>(start.size())));
        source.part(numbered("bt", groups.size()));
    }
    const bool glides = row.says("glide");
    source.plan.pause = pauseBeforeOpening;
    if (glides) source.plan.moveLength = glideLength;
    source.takesNeeds();
    const RotationBoard board(start, goal, groups);
    if (!board.wayToGoal()) row["goal"].fail("no way from the start to the goal can be found");
    const stage::Duration wait = glides ? glidingTurn : instantTurn;
    source.plan.solve = [board, wait](stage::Clip& prop) { return turnGroups(board, wait, prop); };
    source.skin<RotationBoardSkin>(board, glides);
}

}  // namespace vaultmere::room
