#include "explorer/solvers.h"

#include <algorithm>
#include <deque>
#include <map>

#include "room/prop.h"
#include "room/puzzles/rotation_board.h"

namespace vaultmere::explorer {
namespace {

using namespace std::chrono_literals;
using room::Row;

constexpr auto betweenMoves = 150ms;
constexpr auto swapLength = 600ms;

/// The parts are found before the first move, while the prop is still in the state that shows them.
class Board {
public:
    Board(Visitor& visitor, const Lock& lock)
        : visitor_(visitor), prop_(visitor.view().at(lock.clip).shared_from_this()) {}

    stage::Clip& part(const std::string& path) const { return prop_->at(path); }
    stage::Clip& part(const char* stem, std::size_t number) const { return part(room::numbered(stem, number)); }

    std::vector<int> states(const char* stem, std::size_t count) const {
        std::vector<int> shown;
        for (std::size_t number = 1; number <= count; ++number) shown.push_back(part(stem, number).state());
        return shown;
    }

    bool tap(const char* stem, std::size_t number, stage::Duration pause = betweenMoves) const {
        const bool reached = visitor_.tap(part(stem, number));
        visitor_.wait(pause);
        return reached;
    }

    void drag(stage::Clip& piece, const stage::Clip& place) const {
        if (const auto from = visitor_.reach(piece)) visitor_.drag(*from, place.bounds().centre());
        visitor_.wait(betweenMoves);
    }

private:
    Visitor& visitor_;
    stage::ClipPtr prop_;
};

void turnWheels(const Board& board, const Row& row) {
    std::size_t wheel = 0;
    for (const int target : row.numbers()) {
        const stage::Clip& drum = board.part("s", ++wheel);
        for (int turns = 0; drum.state() != target && turns < drum.lastState(); ++turns) {
            if (!board.tap("s", wheel)) return;
        }
    }
}

void pressInOrder(const Board& board, const Row& row) {
    for (const int key : row["order"].numbers()) {
        if (!board.tap("s", static_cast<std::size_t>(key))) return;
    }
}

/// Brings each picture home in turn, along its row and then up its column, which disturbs none that is already home.
void swapTiles(const Board& board, const Row& row) {
    const std::size_t count = row["start"].numbers().size();
    const auto columns = static_cast<std::size_t>(row["columns"].number());
    for (std::size_t home = 0; home < count; ++home) {
        const std::vector<int> pictures = board.states("a", count);
        const auto found = std::find(pictures.begin(), pictures.end(), static_cast<int>(home) + 1);
        auto place = static_cast<std::size_t>(found - pictures.begin());
        while (place > home) {
            std::size_t next = place - columns;
            if (place % columns != home % columns) next = place % columns < home % columns ? place + 1 : place - 1;
            if (!board.tap("a", place + 1) || !board.tap("a", next + 1, swapLength)) return;
            place = next;
        }
    }
}

std::vector<std::size_t> fewestTurns(const room::RotationBoard& start) {
    using Cells = std::vector<int>;
    std::map<Cells, std::vector<std::size_t>> ways{{start.cells(), {}}};
    for (std::deque<room::RotationBoard> queue{start}; !queue.empty(); queue.pop_front()) {
        const auto& way = ways.at(queue.front().cells());
        for (std::size_t group = 0; group < start.groups(); ++group) {
            room::RotationBoard next = queue.front();
            next.turn(group);
            if (!next.solved() && ways.contains(next.cells())) continue;
            std::vector<std::size_t> longer = way;
            longer.push_back(group);
            if (next.solved()) return longer;
            ways.emplace(next.cells(), std::move(longer));
            queue.push_back(std::move(next));
        }
    }
    throw Fault("no turns take the rotation board to its goal");
}

void turnGroups(const Board& board, const Row& row) {
    const std::vector<int> goal = row["goal"].numbers();
    std::vector<room::RotationBoard::Group> groups;
    for (const Row& group : row["groups"].list()) groups.push_back(group.numbers());
    for (const std::size_t group : fewestTurns({board.states("a", goal.size()), goal, groups})) {
        if (!board.tap("bt", group + 1)) return;
    }
}

void placePieces(const Board& board, const Row& row) {
    for (std::size_t piece = 1; piece <= static_cast<std::size_t>(row["pieces"].number()); ++piece) {
        board.drag(board.part("s", piece), board.part("ss", piece));
    }
}

void pullSliders(const Board& board, const Row& rows) {
    for (const Row& row : rows.list()) board.drag(board.part(row["knob"].text()), board.part(row["zone"].text()));
}

using Solver = void (*)(const Board&, const Row&);

const std::map<std::string, Solver>& solvers() {
    static const std::map<std::string, Solver> byFamily{
        {"wheels", turnWheels},   {"pressTiles", pressInOrder},  {"pressButtons", pressInOrder},
        {"swapBoard", swapTiles}, {"rotationBoard", turnGroups}, {"jigsaw", placePieces},
        {"sliders", pullSliders},
    };
    return byFamily;
}

}  // namespace

bool isPuzzle(const Lock& lock) {
    return solvers().contains(lock.family);
}

void solve(Visitor& visitor, const Lock& lock) {
    visitor.note("solves the " + lock.family + " of " + lock.clip);
    solvers().at(lock.family)(Board(visitor, lock), lock.details);
}

}  // namespace vaultmere::explorer
