// The rules of token slides, and the ways that the explorer is given through them, on the boards that the rooms hold.
#include "room/puzzles/token_slide.h"

#include <gmock/gmock.h>

namespace vaultmere::room {
namespace {

using Links = TokenSlide::Links;
// In a goal, a cell marked with this accepts whatever it holds, the gap included. The nine-cell
// board shows it: six tokens are named for six cells, so its three gaps must end in the three
// cells left open.
constexpr int any = TokenSlide::anything;

struct Board {
    const char* name;
    // Cells count from 1, so cell n stands at index n - 1 here, and likewise in links and goal.
    std::vector<int> start;
    // Entry n - 1 lists the cells that a token at n may go to. Direction counts, as a link need
    // not lead back, and so does order, since gapFor takes the first listed cell that is a gap.
    Links links;
    // The state that marks an empty cell; a board may have several of them.
    int gap;
    std::vector<int> goal;
    std::size_t fewestSteps;  ///< As the room's notes give it; 0 where they give none.
};

/// The neighbours above, below, left and right, as a grid of cells gives them.
Links grid(int columns, int rows) {
    // In the 5 by 5 grid, cell 7 gets 2, 12, 6 and 8, while cell 5, a corner, gets 10 and 4.
    Links links;
    for (int cell = 1; cell <= columns * rows; ++cell) {
        auto& own = links.emplace_back();
        if (cell > columns) own.push_back(cell - columns);
        if (cell + columns <= columns * rows) own.push_back(cell + columns);
        // The column is (cell - 1) % columns, as cells count from 1. Without this test cell 6
        // would be linked to cell 5, at the far end of the row above.
        if ((cell - 1) % columns > 0) own.push_back(cell - 1);
        if ((cell - 1) % columns < columns - 1) own.push_back(cell + 1);
    }
    return links;
}

// Fills a layout with one state and then sets the listed cells, given as pairs of cell and state.
// A cell must lie between 1 and the number of cells, as the index is not checked.
std::vector<int> withOnly(std::size_t cells, const std::vector<std::pair<int, int>>& states, int otherwise = any) {
    std::vector<int> layout(cells, otherwise);
    for (const auto& [cell, state] : states) layout[static_cast<std::size_t>(cell) - 1] = state;
    return layout;
}

// Tests pick boards by position, 0 for the marked tokens and 4 for the one-way link, so a new
// board belongs at the end of the list.
const std::vector<Board>& boards() {
    static const std::vector<Board> all{
        {"25 nodes with three marked tokens",
         {4, 4, 4, 1, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4},
         {{7, 12},         {12, 16, 21}, {25, 21},         {8, 5},           {9, 4, 6},
          {5, 7, 10},      {6, 11, 1},   {4, 9, 13},       {8, 5, 10, 14},   {6, 15, 9, 11},
          {10, 12, 7, 16}, {1, 2, 11},   {8, 17, 14},      {13, 15, 9, 18},  {10, 19, 14, 16},
          {15, 2, 11, 20}, {13, 22, 18}, {17, 19, 14, 23}, {15, 18, 20, 24}, {21, 19, 16, 25},
          {2, 3, 20},      {17, 23},     {22, 24, 18},     {19, 23, 25},     {24, 3, 20}},
         5,
         withOnly(25, {{1, 1}, {2, 3}, {3, 2}}),
         42},
        {"a grid of 25 cells", withOnly(25, {{1, 2}, {24, 3}}, 1), grid(5, 5), 3, withOnly(25, {{25, 2}}), 28},
        {"17 nodes in two halves",
         {1, 1, 2, 2, 2, 3, 2, 1, 2, 1, 1, 1, 1, 2, 2, 1, 2},
         {{2, 8, 17, 9},
          {1, 3, 8},
          {2, 4, 8},
          {3, 5, 8},
          {4, 6, 8},
          {7, 5, 8},
          {17, 6, 8, 15},
          {1, 2, 3, 4, 5, 6, 7, 17},
          {17, 10, 16, 1},
          {11, 9, 16},
          {12, 10, 16},
          {11, 13, 16},
          {12, 14, 16},
          {13, 15, 16},
          {14, 17, 16, 7},
          {9, 10, 11, 12, 13, 14, 15, 17},
          {9, 15, 1, 7, 8, 16}},
         3,
         {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3},
         41},
        {"a ring of five", {4, 2, 3, 1, 5}, {{2, 5}, {1, 3}, {2, 4}, {3, 5}, {1, 4}}, 5, {3, 5, 1, 4, 2}, 7},
        {"nine cells with a one-way link",
         {7, 1, 7, 6, 5, 2, 4, 3, 7},
         {{2, 3}, {1, 3, 4}, {2, 4, 1}, {3, 5, 6}, {4, 6}, {5, 7, 4}, {6, 8, 9}, {9, 7}, {8, 7}},
         7,
         {1, 2, 3, any, any, any, 6, 5, 4},
         19},
        {"13 cells where two groups change ends",
         {1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2},
         {{5},
          {5, 4},
          {4},
          {2, 3, 7, 8},
          {1, 2, 6, 7},
          {5, 10},
          {5, 4, 10, 9},
          {4, 9},
          {7, 8, 12, 13},
          {6, 7, 11, 12},
          {10},
          {10, 9},
          {9}},
         3,
         withOnly(13, {{1, 2}, {2, 2}, {3, 2}, {11, 1}, {12, 1}, {13, 1}}),
         24},
        {"four blocks of colours on a ring of junctions",
         {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 5, 5, 5, 5},
         {{2, 3},   {1, 4},   {1, 4},          {3, 2, 17, 18}, {6, 7},   {5, 8},           {5, 8, 17, 20},
          {6, 7},   {11, 10}, {9, 12, 18, 19}, {9, 12},        {11, 10}, {15, 14, 19, 20}, {13, 16},
          {13, 16}, {15, 14}, {4, 7},          {4, 10},        {10, 13}, {7, 13}},
         5,
         {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5},
         0},
    };
    return all;
}

TEST(TokenSlide, MovesATokenAlongALinkIntoAGapOnly) {
    const Board& nine = boards()[4];
    TokenSlide board(nine.start, nine.links, nine.gap, nine.goal);
    EXPECT_FALSE(board.move(1, 2)) << "a gap does not move";
    EXPECT_FALSE(board.move(2, 4)) << "into a token";
    EXPECT_FALSE(board.move(2, 9)) << "not linked";
    // Cells 1 and 3 are both gaps beside cell 2; 1 comes first among its links.
    EXPECT_EQ(board.gapFor(2), 1);
    // This empties cell 4, so that the one-way link from 2 to 4 can be tried in both directions.
    ASSERT_TRUE(board.move(4, 3));
    EXPECT_TRUE(board.move(2, 4)) << "a token at 2 may go into a gap at 4";
    EXPECT_FALSE(board.move(4, 2)) << "but not back";
    // The length is right, but nine tokens of kind 1 and no gap cannot come from this board's
    // start.
    EXPECT_FALSE(board.adopt({1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(TokenSlide, TheMarkedTokensReachTheirNodesByTheTapsOfTheNotes) {
    const Board& nodes = boards()[0];
    TokenSlide board(nodes.start, nodes.links, nodes.gap, nodes.goal);
    // These are 42 taps, the board's own fewestSteps. The goal must not be met before the last of
    // them, which the check ahead of each tap ensures.
    for (const int tapped : {11, 10, 6,  5, 4, 8, 9,  5,  6, 10, 9,  14, 18, 17, 13, 14, 15, 19, 18, 14, 15,
                             16, 11, 10, 6, 7, 1, 12, 11, 7, 1,  12, 2,  16, 20, 19, 24, 25, 20, 21, 3,  25}) {
        EXPECT_FALSE(board.solved());
        ASSERT_TRUE(board.move(tapped, board.gapFor(tapped))) << tapped;
    }
    EXPECT_TRUE(board.solved()) << "only nodes 1 to 3 matter";
}

TEST(TokenSlide, TheWayToTheGoalIsAsShortAsTheNotesSayAndGetsThere) {
    for (const Board& each : boards()) {
        TokenSlide board(each.start, each.links, each.gap, each.goal);
        // With false, a step may lead into whichever linked gap serves best, so a way is a list of
        // pairs of cells and not just of taps.
        const auto way = board.wayToGoal(false);
        ASSERT_TRUE(way) << each.name;
        if (each.fewestSteps != 0) {
            EXPECT_EQ(way->size(), each.fewestSteps) << each.name;
        }
        // Replaying the way through move proves each step legal, which its length alone would not.
        for (const auto& [from, into] : *way) ASSERT_TRUE(board.move(from, into)) << each.name;
        EXPECT_TRUE(board.solved()) << each.name;
    }
}

TEST(TokenSlide, AWayByTapsTakesEachTokenIntoItsFirstGap) {
    // Cells 1 and 4 are gaps, and token 2 starts at cell 3. Free moves would take it by 4 to 1 in
    // two steps, but a tap at 4 sends it back to 3. Four taps do it, for example at 2, 3, 1 and 2:
    // token 1 steps into 1, token 2 into 2, token 1 moves on to 4, and token 2 enters 1.
    const Links ring{{2, 4}, {1, 3}, {2, 4}, {3, 1}};
    TokenSlide board({3, 1, 2, 3}, ring, 3, withOnly(4, {{1, 2}}));
    const auto way = board.wayToGoal(true);
    ASSERT_TRUE(way);
    EXPECT_EQ(way->size(), 4U) << "token 2 cannot come round by cell 4, whose first link leads back";
    for (const auto& [from, into] : *way) {
        ASSERT_EQ(board.gapFor(from), into);
        board.move(from, into);
    }
    EXPECT_TRUE(board.solved());
}

}  // namespace
}  // namespace vaultmere::room
