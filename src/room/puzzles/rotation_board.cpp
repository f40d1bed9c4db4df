// Cells a1, a2, ..., whose state is their colour, and buttons bt1, bt2, ... that each turn a group of them one place.
// The board starts afresh at each visit.
//
//     rotationBoard: {start: [2, 1, 2, 1], goal: [1, 1, 2, 2], groups: [[1, 2], [3, 4], [1, 3], [2, 4]]}
#include "room/puzzles/rotation_board.h"

#include <algorithm>
#include <deque>
#include <map>

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration pauseBeforeOpening{200};

class RotationBoardSkin : public Skin {
public:
    RotationBoardSkin(Prop& prop, RotationBoard board)
        : Skin(prop), board_(std::move(board)), cells_(prop.parts("a", board_.cells().size())) {
        showColours();
    }

    void arm() override {
        for (std::size_t group = 0; group < board_.groups(); ++group) {
            prop_.touches().onPress(prop_.part(numbered("bt", group + 1)), [this, group] {
                board_.turn(group);
                showColours();
                if (board_.solved() && prop_.ready()) prop_.pass();
            });
        }
    }

private:
    void showColours() {
        for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->jumpTo(board_.cells()[i]);
    }

    RotationBoard board_;
    std::vector<stage::Clip*> cells_;
};

/// The fewest turns from what the cells show, found by trying every turn of every layout in order of their length.
std::vector<std::size_t> fewestTurns(const RotationBoard& start) {
    using Cells = std::vector<int>;
    std::map<Cells, std::vector<std::size_t>> ways{{start.cells(), {}}};
    for (std::deque<RotationBoard> queue{start}; !queue.empty(); queue.pop_front()) {
        const auto& way = ways.at(queue.front().cells());
        for (std::size_t group = 0; group < start.groups(); ++group) {
            RotationBoard next = queue.front();
            next.turn(group);
            if (!next.solved() && ways.contains(next.cells())) continue;
            std::vector<std::size_t> longer = way;
            longer.push_back(group);
            if (next.solved()) return longer;
            ways.emplace(next.cells(), std::move(longer));
            queue.push_back(std::move(next));
        }
    }
    return {};
}

std::vector<Move> turnGroups(const RotationBoard& rules, stage::Clip& prop) {
    std::vector<int> cells;
    for (std::size_t number = 1; number <= rules.cells().size(); ++number) {
        cells.push_back(prop.at(numbered("a", number)).state());
    }
    std::vector<Move> moves;
    for (const std::size_t group : fewestTurns(rules.from(cells))) moves.push_back({numbered("bt", group + 1)});
    return moves;
}

}  // namespace

void readRotationBoard(const StageSource& source) {
    const Row& row = source.row;
    row.allow({"start", "goal", "groups"});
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
    source.plan.pause = pauseBeforeOpening;
    source.takesNeeds();
    const RotationBoard board(start, goal, groups);
    source.plan.solve = [board](stage::Clip& prop) { return turnGroups(board, prop); };
    source.skin<RotationBoardSkin>(board);
}

}  // namespace vaultmere::room
