// A panel of columns of cells s11, s12, ... (column, then place), with buttons bt1 and bt2 that step a selector bt3
// along them; a press on the selector fills the next cell of its column. The panel opens once every cell is filled.
//
//     columnFill: {columns: 5, cells: 5}
#include "room/puzzles/column_fill.h"

#include <fmt/format.h>

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr int cellEmpty = 1;
constexpr int cellFilled = 2;
constexpr const char* previousButton = "bt1";
constexpr const char* nextButton = "bt2";
constexpr const char* selector = "bt3";

std::string cellName(int column, int place) {
    return fmt::format("s{}{}", column, place);
}

struct Panel {
    int columns = 0;
    int depth = 0;
};

class ColumnFillSkin : public Skin {
public:
    ColumnFillSkin(Prop& prop, Panel panel)
        : Skin(prop), selector_(prop.part(selector)), rules_(panel.columns, panel.depth) {
        selector_.jumpTo(rules_.selected());
        for (int column = 1; column <= panel.columns; ++column) {
            for (int place = 1; place <= panel.depth; ++place) prop.part(cellName(column, place)).jumpTo(cellEmpty);
        }
    }

    // The buttons answer as the finger comes down.
    void arm() override {
        prop_.touches().onPress(prop_.part(previousButton), [this] { show(rules_.previous()); });
        prop_.touches().onPress(prop_.part(nextButton), [this] { show(rules_.next()); });
        prop_.touches().onPress(selector_, [this] { show(rules_.fill()); });
    }

private:
    void show(ColumnFill::Result result) {
        selector_.jumpTo(rules_.selected());
        const int column = rules_.selected();
        if (rules_.filled(column) > 0) prop_.part(cellName(column, rules_.filled(column))).jumpTo(cellFilled);
        if (result == ColumnFill::Result::Solved) prop_.pass();
    }

    stage::Clip& selector_;
    ColumnFill rules_;
};

/// From the column that the selector shows, each column with empty cells is stepped to and filled.
std::vector<Move> fillColumns(const Panel& panel, const std::string& prefix, stage::Clip& prop) {
    std::vector<Move> moves;
    int at = prop.at(prefix + selector).state();
    for (int column = 1; column <= panel.columns; ++column) {
        int filled = 0;
        while (filled < panel.depth && prop.at(prefix + cellName(column, filled + 1)).state() == cellFilled) ++filled;
        if (filled == panel.depth) continue;
        for (; at < column; ++at) moves.push_back({prefix + nextButton});
        for (; at > column; --at) moves.push_back({prefix + previousButton});
        for (; filled < panel.depth; ++filled) moves.push_back({prefix + selector});
    }
    return moves;
}

}  // namespace

void readColumnFill(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"columns", "cells"});
    // A cell's name holds its column and its place as one digit each.
    const Panel panel{row["columns"].number(1, 9), row["cells"].number(1, 9)};
    source.part(previousButton);
    source.part(nextButton);
    source.part(selector, panel.columns);
    for (int column = 1; column <= panel.columns; ++column) {
        for (int place = 1; place <= panel.depth; ++place) source.part(cellName(column, place), cellFilled);
    }
    source.plan.holdsInput = true;
    const std::string prefix = source.plan.within.empty() ? "" : source.plan.within + "/";
    source.plan.solve = [panel, prefix](stage::Clip& prop) { return fillColumns(panel, prefix, prop); };
    source.skin<ColumnFillSkin>(panel);
}

}  // namespace vaultmere::room
