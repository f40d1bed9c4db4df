// A grid of lamps a1, a2, ..., dark or lit, where each press flips a cell and sets its neighbours the other way. The
// player lights every cell but one and then presses that dark one; a reset button brings back the start. The
// stage's `stem` names the cells.
//
//     neighbourGrid: {columns: 5, rows: 5, lit: [3, 8, 11], last: 13, reset: reset}
#include "room/puzzles/neighbour_grid.h"

#include <memory>

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration pauseBeforeOpening{100};
constexpr int cellDark = 1;
constexpr int cellLit = 2;

struct Grid {
    int columns = 0;
    int rows = 0;
    std::set<int> lit;
    int last = 0;
    std::string cells;
    std::string reset;  ///< Empty where the grid has no reset button.
};

class NeighbourGridSkin : public Skin {
public:
    NeighbourGridSkin(Prop& prop, const Grid& grid)
        : Skin(prop),
          grid_(grid),
          cells_(prop.parts(grid.cells, static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows))),
          rules_(grid.columns, grid.rows, grid.lit, grid.last) {
        show();
    }

    // The cells answer as the finger comes down.
    void arm() override {
        for (std::size_t i = 0; i < cells_.size(); ++i) prop_.touches().onPress(*cells_[i], [this, i] { press(i); });
        if (!grid_.reset.empty()) {
            prop_.touches().onPress(prop_.part(grid_.reset), [this] {
                rules_.reset();
                show();
            });
        }
    }

private:
    void press(std::size_t cell) {
        if (rules_.press(static_cast<int>(cell) + 1) == NeighbourGrid::Result::Solved) return prop_.pass();
        show();
    }

    void show() {
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            cells_[i]->jumpTo(rules_.lit(static_cast<int>(i) + 1) ? cellLit : cellDark);
        }
    }

    Grid grid_;
    std::vector<stage::Clip*> cells_;
    NeighbourGrid rules_;
};

/// The presses from what the grid shows to its goal, and the last press. From the start layout, or with a reset
/// button, the way found once is played again; only a grid without one, shown elsewhere, is searched afresh.
std::vector<Move> lightTheGrid(const Grid& grid, const std::string& within, std::optional<std::vector<int>>& fromStart,
                               stage::Clip& prop) {
    const std::string prefix = within.empty() ? "" : within + "/";
    const auto cellName = [&](int cell) { return prefix + numbered(grid.cells, static_cast<std::size_t>(cell)); };
    NeighbourGrid shown(grid.columns, grid.rows, grid.lit, grid.last);
    bool atStart = true;
    for (int cell = 1; cell <= shown.cellCount(); ++cell) {
        const bool lit = prop.at(cellName(cell)).state() == cellLit;
        atStart = atStart && lit == grid.lit.contains(cell);
        shown.show(cell, lit);
    }
    std::vector<Move> moves;
    std::optional<std::vector<int>> way;
    if (atStart || !grid.reset.empty()) {
        if (!atStart) moves.push_back({prefix + grid.reset});
        if (!fromStart) fromStart = NeighbourGrid(grid.columns, grid.rows, grid.lit, grid.last).wayToGoal();
        way = fromStart;
    } else {
        way = shown.wayToGoal();
    }
    if (!way) return {};
    for (const int cell : *way) moves.push_back({cellName(cell)});
    moves.push_back({cellName(grid.last)});
    return moves;
}

}  // namespace

void readNeighbourGrid(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"columns", "rows", "lit", "last", "reset"});
    Grid grid;
    // A grid searched whole for the explorer: 5 by 5 is the most that it may be.
    grid.columns = row["columns"].number(1, 5);
    grid.rows = row["rows"].number(1, 5);
    const int count = grid.columns * grid.rows;
    const std::vector<int> lit = row["lit"].numbers(count);
    grid.lit = std::set<int>(lit.begin(), lit.end());
    if (grid.lit.size() != lit.size()) row["lit"].fail("a cell is listed twice");
    grid.last = row["last"].number(1, count);
    grid.cells = source.stem("a");
    for (int cell = 1; cell <= count; ++cell)
        source.part(numbered(grid.cells, static_cast<std::size_t>(cell)), cellLit);
    if (const auto reset = row.find("reset")) {
        grid.reset = reset->text();
        source.part(grid.reset);
    }
    NeighbourGrid start(grid.columns, grid.rows, grid.lit, grid.last);
    if (start.atGoal()) row["lit"].fail("the start is already at the goal");

    source.plan.pause = pauseBeforeOpening;
    source.plan.holdsInput = true;
    const std::string within = source.plan.within;
    auto fromStart = std::make_shared<std::optional<std::vector<int>>>();
    source.plan.solve = [grid, within, fromStart](stage::Clip& prop) {
        return lightTheGrid(grid, within, *fromStart, prop);
    };
    source.skin<NeighbourGridSkin>(grid);
}

}  // namespace vaultmere::room
