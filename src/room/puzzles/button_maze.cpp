// A maze of nodes a1, a2, ... and four direction buttons s1 to s4 that move a marker along its passages. The node where
// the marker stands is lit; the marker t1 glides from node to node, under an optional cover that shows while it moves.
// The maze opens as the marker arrives at its goal, and starts afresh at each visit.
//
//     buttonMaze:
//       ways: {1: [0, 2, 0, 0], 2: [1, 0, 0, 3], ...}    for each node, where s1 to s4 lead; 0 is a wall
//       start: 1
//       goal: 30
//       cover: hide_mc1
//
// The stage's `stem` names the nodes.
#include "room/puzzles/button_maze.h"

#include <fmt/format.h>

#include <utility>

#include "room/families.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration moveLength{500};
constexpr stage::Duration settled{650};  ///< For the explorer: a move and a little more.
constexpr int nodeDark = 1;
constexpr int nodeLit = 2;
constexpr const char* marker = "t1";

struct Maze {
    ButtonMaze::Ways ways;
    int start = 1;
    int goal = 1;
    std::string nodes;
    std::string cover;  ///< Empty where the maze has none.
};

std::string buttonName(int button) {
    return numbered("s", static_cast<std::size_t>(button));
}

class ButtonMazeSkin : public Skin {
public:
    ButtonMazeSkin(Prop& prop, const Maze& maze)
        : Skin(prop),
          nodes_(prop.parts(maze.nodes, maze.ways.size())),
          marker_(prop.part(marker)),
          cover_(maze.cover.empty() ? nullptr : &prop.part(maze.cover)),
          rules_(maze.ways, maze.start, maze.goal) {
        marker_.hide();
        if (cover_ != nullptr) cover_->hide();
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            nodes_[i]->jumpTo(static_cast<int>(i) + 1 == rules_.at() ? nodeLit : nodeDark);
        }
    }

    // The buttons answer as the finger comes down.
    void arm() override {
        for (int button = 1; button <= ButtonMaze::buttons; ++button) {
            prop_.touches().onPress(prop_.part(buttonName(button)), [this, button] { press(button); });
        }
    }

private:
    stage::Clip& node(int number) const { return *nodes_[static_cast<std::size_t>(number) - 1]; }

    /// The marker leaves its node dark and glides to the next, which lights as it arrives. The goal counts from the
    /// start of the last move, so that leaving the view in the middle loses nothing.
    void press(int button) {
        if (moving_) return;
        const int from = rules_.at();
        if (!rules_.press(button)) return;
        const int to = rules_.at();
        moving_ = true;
        node(from).jumpTo(nodeDark);
        if (cover_ != nullptr) cover_->show();
        marker_.moveToStage(node(from).bounds().centre());
        marker_.show();
        marker_.bringToFront();
        if (rules_.solved()) prop_.pass();
        prop_.visit().slide(marker_, node(to).bounds().centre(), moveLength, [this, to] {
            moving_ = false;
            marker_.hide();
            if (cover_ != nullptr) cover_->hide();
            node(to).jumpTo(nodeLit);
        });
    }

    std::vector<stage::Clip*> nodes_;
    stage::Clip& marker_;
    stage::Clip* cover_;
    ButtonMaze rules_;
    bool moving_ = false;
};

/// From the lit node, the fewest presses to the goal. While the marker moves no node is lit, and nothing is pressed.
std::vector<Move> walkTheMaze(const Maze& maze, const std::string& prefix, stage::Clip& prop) {
    ButtonMaze shown(maze.ways, maze.start, maze.goal);
    int lit = 0;
    for (int number = 1; number <= shown.nodes(); ++number) {
        if (prop.at(prefix + numbered(maze.nodes, static_cast<std::size_t>(number))).state() == nodeLit) lit = number;
    }
    std::vector<Move> moves;
    if (lit == 0) return moves;
    shown.standOn(lit);
    for (const int button : shown.wayToGoal().value_or(std::vector<int>{})) {
        moves.push_back({prefix + buttonName(button), {}, settled});
    }
    return moves;
}

ButtonMaze::Ways readWays(const Row& row) {
    const std::vector<Row> entries = row.entries();
    const int nodes = static_cast<int>(entries.size());
    ButtonMaze::Ways ways(entries.size());
    std::vector<char> given(entries.size(), 0);
    for (const Row& entry : entries) {
        const int node = entry.keyAsNumber(nodes);
        const std::vector<Row> leads = entry.list();
        if (leads.size() != ButtonMaze::buttons)
            entry.fail("expected where each of the four buttons leads, 0 for a wall");
        for (std::size_t button = 0; button < leads.size(); ++button) {
            const int to = leads[button].number(0, nodes);
            if (to == node) leads[button].fail("a button cannot lead from a node to itself");
            ways[static_cast<std::size_t>(node) - 1][button] = to;
        }
        if (std::exchange(given[static_cast<std::size_t>(node) - 1], 1) != 0) entry.fail("the node is listed twice");
    }
    return ways;
}

}  // namespace

void readButtonMaze(const StepSource& source) {
    const Row& row = source.row;
    row.allow({"ways", "start", "goal", "cover"});
    Maze maze;
    maze.ways = readWays(row["ways"]);
    const int nodes = static_cast<int>(maze.ways.size());
    maze.start = row["start"].number(1, nodes);
    maze.goal = row["goal"].number(1, nodes);
    if (maze.goal == maze.start) row["goal"].fail("the marker starts at the goal");
    if (!ButtonMaze(maze.ways, maze.start, maze.goal).wayToGoal()) {
        row["goal"].fail("no way leads from the start to the goal");
    }
    maze.nodes = source.stem("a");
    for (int node = 1; node <= nodes; ++node)
        source.part(numbered(maze.nodes, static_cast<std::size_t>(node)), nodeLit);
    for (int button = 1; button <= ButtonMaze::buttons; ++button) source.part(buttonName(button));
    source.part(marker);
    if (const auto cover = row.find("cover")) {
        maze.cover = cover->text();
        Reader::part(*cover, source.art, maze.cover);
    }

    source.plan.moveLength = moveLength;
    const std::string prefix = source.plan.within.empty() ? "" : source.plan.within + "/";
    source.plan.solve = [maze, prefix](stage::Clip& prop) { return walkTheMaze(maze, prefix, prop); };
    source.skin<ButtonMazeSkin>(maze);
}

}  // namespace vaultmere::room
