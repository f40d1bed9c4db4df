// The rules of conditions, ladders, puzzles and the inventory, without a screen.
#include <gmock/gmock.h>

#include <chrono>
#include <random>

#include "room/inventory.h"
#include "room/ladder.h"
#include "room/puzzles/button_maze.h"
#include "room/puzzles/column_fill.h"
#include "room/puzzles/neighbour_grid.h"
#include "room/puzzles/press_count.h"
#include "room/puzzles/press_sequence.h"
#include "room/puzzles/rotation_board.h"
#include "room/puzzles/sliding_blocks.h"
#include "room/puzzles/swap_board.h"
#include "room/puzzles/tile_pick.h"
#include "room/puzzles/triple_select.h"
#include "room/puzzles/wheels.h"

namespace vaultmere::room {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;
using Stack = Inventory::Stack;

/// The flags open1, open2 and a are set, the key is held and the box is closed.
class SomeFacts : public Facts {
    // A name outside these three, such as b, c or open3, reads as not set, and the cases expected
    // to fail rest on that.
    bool flag(const std::string& name) const override { return name == "open1" || name == "open2" || name == "a"; }
    // Any other item counts 0, so "holding knife" fails and a hint that offers the knife is passed
    // over.
    int held(const std::string& item) const override { return item == "key" ? 3 : 0; }
    // State 1 is what "is closed" asks for. Any other clip answers 4, so "lid is closed" fails
    // while "box is closed" holds.
    int state(const std::string& clip) const override { return clip == "box" ? 1 : 4; }
};

// Serves as the inventory's test of which kinds exist. It takes 1 to 9, so a stored record of kind
// 77 is refused while one of kind 3 is read.
bool anyKind(int kind) {
    return kind >= 1 && kind <= 9;
}

TEST(Condition, ReadsAsItsWordsSay) {
    // The first cases pin the precedence: "a or b and c" is true only if "and" binds tighter than
    // "or", since (a or b) and c is false here. Likewise "not a or a" negates just the first a.
    // The ranges include both ends: open3 is not set, so "all open1..3" fails, while open2 alone
    // is enough for "any open2..10".
    const std::vector<std::pair<const char*, bool>> cases{
        {"a and not b", true},
        {"a or b and c", true},
        {"(a or b) and c", false},
        {"not a or a", true},
        {"all open1..2", true},
        {"all open1..3", false},
        {"any open2..10", true},
        {"not any open3..10", true},
        {"holding key and not holding knife", true},
        {"box is closed and not lid is closed", true},
    };
    for (const auto& [text, expected] : cases) {
        const auto condition = Condition::parse(text);
        // A text that fails to parse has no condition to ask, so the test stops here and prints
        // the parser's reason instead of going on to holds().
        ASSERT_TRUE(condition) << text << ": " << condition.reason();
        EXPECT_EQ(condition->holds(SomeFacts{}), expected) << text;
    }
}

TEST(Condition, RefusesWhatIsMalformedOrAbsurd) {
    // Beside plain syntax errors there are three texts that are only absurd: a range that runs
    // backwards, a range of two billion flags and 100000 open brackets. They must be refused as
    // well, not expanded or followed all the way down.
    for (const std::string& text : std::vector<std::string>{"", "a b", "a and", "(a", "a)", "box is ajar", "all a5..1",
                                                            "all a1..2000000000", std::string(100000, '(')}) {
        // The message keeps the first 20 characters, as one of the texts is 100000 long.
        EXPECT_FALSE(Condition::parse(text)) << text.substr(0, 20);
    }
}

TEST(Ladder, PassesOverAnItemThatNoSlotHolds) {
    // The first step waits for flag b, which is not set. The other two have an empty condition,
    // which holds, so whether they are chosen depends only on the item they name.
    const Ladder ladder{{*Condition::parse("b"), {Hint::Kind::Glow, 3}},
                        {{}, {Hint::Kind::Item, 4, "knife"}},
                        {{}, {Hint::Kind::Item, 6, "key"}}};
    // Step one fails its condition and step two offers a knife that is not held, so the key's step
    // with number 6 is the answer, and its paid id is 1606.
    EXPECT_EQ(firstStep(ladder, SomeFacts{})->hint.paidId(), 1606);
    // With the key's step left out no step applies, and the result is a null pointer. A caller has
    // to test for it before reading the hint.
    EXPECT_EQ(firstStep({ladder[0], ladder[1]}, SomeFacts{}), nullptr);
}

TEST(Wheels, StopAtTheirLastFace) {
    // Both wheels begin at face 1, so the second already stands on its target and a single turn of
    // the first, from 1 to 2, solves the lock.
    Wheels wheels({{.faces = 3, .target = 2}, {.faces = 3, .target = 1}});
    wheels.turn(0);
    EXPECT_TRUE(wheels.solved());
    // The first of these taps goes from 2 to 3 and the others stay at 3. There is no wrap back to
    // 1, so a wheel that has passed its target of 2 cannot return to it by turning.
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(wheels.turn(0), 3);
    EXPECT_FALSE(wheels.solved());
}

TEST(PressSequence, AWrongPressStartsOverAndIsNoFirstPress) {
    using Result = PressSequence::Result;
    PressSequence lock({1, 2});
    // The second argument says whether the lock is ready. Before that even the right button is
    // Wrong and makes no progress.
    EXPECT_EQ(lock.press(1, false), Result::Wrong);
    EXPECT_EQ(lock.press(1, true), Result::Right);
    EXPECT_EQ(lock.press(1, true), Result::Wrong);
    // This is Wrong because the 1 before it only cleared the progress. Had that press also counted
    // as a new first press, 2 would have solved the lock here.
    EXPECT_EQ(lock.press(2, true), Result::Wrong);
    EXPECT_EQ(lock.press(1, true), Result::Right);
    EXPECT_EQ(lock.press(2, true), Result::Solved);
}

TEST(PressCount, EachButtonIsFinishedBeforeTheNextInAnyOrder) {
    using Result = PressCount::Result;
    // Presses the buttons in order with the lock ready and returns the result of the last press
    // only; what the earlier presses gave is not checked.
    const auto press = [](PressCount& lock, const std::vector<int>& buttons) {
        Result last = Result::Wrong;
        for (const int button : buttons) last = lock.press(button, true);
        return last;
    };
    // Button 1 is wanted twice and button 2 three times.
    PressCount lock({2, 3});
    EXPECT_EQ(press(lock, {2, 2, 2, 1, 1}), Result::Solved);
    // Solving has cleared the counts, so two presses finish button 1 and the third is the one too
    // many. Had the counts stayed, the first press would be the extra one and the third would be
    // Right.
    EXPECT_EQ(press(lock, {1, 1, 1}), Result::Wrong) << "a press too many starts afresh";
    EXPECT_EQ(press(lock, {2, 2, 2, 1}), Result::Right) << "and does not count";
    EXPECT_EQ(press(lock, {1}), Result::Solved);
    // The 1 is left at one of two when 2 is pressed. That 2 clears the count and is itself the
    // first of three, so 2, 2, 2 finishes button 2 and the closing 1 is one of two, hence Right.
    EXPECT_EQ(press(lock, {1, 2, 2, 2, 1}), Result::Right) << "turning away from a half count starts afresh";
    EXPECT_EQ(press(lock, {1}), Result::Solved) << "with the turning press the first of its button";
    EXPECT_EQ(lock.press(1, false), Result::Wrong);
}

TEST(TilePick, TheRightTilesOnceEachInAnyOrder) {
    using Result = TilePick::Result;
    TilePick panel({2, 3, 5});
    EXPECT_EQ(panel.press(5, true), Result::Right);
    EXPECT_EQ(panel.press(5, true), Result::Wrong) << "a right tile twice clears the panel";
    // Tile 5 is Right again only because the repeated press before it emptied the panel.
    for (const int tile : {3, 5}) EXPECT_EQ(panel.press(tile, true), Result::Right);
    EXPECT_EQ(panel.press(4, true), Result::Wrong);
    EXPECT_EQ(panel.press(2, false), Result::Wrong) << "until it is ready";
    // The wrong tile 4 cleared 3 and 5, so 5 is new once more. The press of 2 that came too early
    // was not kept either, or 2 would now be a repeat.
    for (const int tile : {2, 5}) EXPECT_EQ(panel.press(tile, true), Result::Right);
    EXPECT_EQ(panel.press(3, true), Result::Solved);
}

// Lists the lit cells in ascending order, counting from 1 up to and including cellCount(), so that
// a test can compare the whole grid with one ElementsAre.
std::vector<int> litCells(const NeighbourGrid& grid) {
    std::vector<int> lit;
    for (int cell = 1; cell <= grid.cellCount(); ++cell) {
        if (grid.lit(cell)) lit.push_back(cell);
    }
    return lit;
}

TEST(NeighbourGrid, APressFlipsTheCellAndSetsItsNeighboursTheOtherWay) {
    using Result = NeighbourGrid::Result;
    // Cells are numbered along the rows from 1, so in a grid five wide the neighbours of 13 are 8
    // and 18 above and below, and 12 and 14 at its sides.
    NeighbourGrid grid(5, 5, {3, 8, 11, 12, 14, 15, 18, 23}, 13);
    EXPECT_EQ(grid.press(13), Result::Changed) << "the centre is only a cell until the rest are lit";
    EXPECT_THAT(litCells(grid), ElementsAre(3, 11, 13, 15, 23)) << "a dark cell lights and darkens its neighbours";
    grid.press(13);
    EXPECT_THAT(litCells(grid), ElementsAre(3, 8, 11, 12, 14, 15, 18, 23)) << "a lit cell darkens and lights them";
    // Cell 1 is dark and lights up. Its neighbours 2 and 6 are set dark, which they were already,
    // so the list gains just the 1.
    grid.press(1);
    EXPECT_THAT(litCells(grid), ElementsAre(1, 3, 8, 11, 12, 14, 15, 18, 23)) << "a corner has two neighbours";

    grid.reset();
    // These eleven presses leave only 8 and 18 dark. The next press of 13, which is lit by then,
    // darkens it and lights its four neighbours, so every cell but the centre is lit. That is the
    // goal, and from there the centre acts as the button that solves.
    for (const int cell : {5, 15, 20, 19, 1, 11, 16, 17, 18, 3, 8}) EXPECT_EQ(grid.press(cell), Result::Changed);
    EXPECT_FALSE(grid.atGoal());
    EXPECT_EQ(grid.press(13), Result::Changed);
    EXPECT_TRUE(grid.atGoal());
    EXPECT_EQ(grid.press(13), Result::Solved);
    EXPECT_TRUE(grid.atGoal()) << "the last press changes nothing";
}

TEST(NeighbourGrid, TheWayToTheGoalIsFoundFromWhatItShows) {
    NeighbourGrid grid(3, 3, {1, 9}, 5);
    const auto way = grid.wayToGoal();
    ASSERT_TRUE(way.has_value());
    // Four presses do it, for example 3, 7, 5, 5: the first two light the missing corners, the
    // third lights the centre and darkens the four sides, and the fourth turns that round. The
    // closing press of the centre is not part of the way.
    EXPECT_EQ(way->size(), 4U);
    for (const int cell : *way) grid.press(cell);
    EXPECT_EQ(grid.press(5), NeighbourGrid::Result::Solved);

    // After the solve only the centre is dark, so showing it lit gives a full grid. The search
    // must start from this shown state and not from the grid's first layout.
    grid.show(5, true);
    const auto fromShown = grid.wayToGoal();
    ASSERT_TRUE(fromShown.has_value()) << "from every cell lit";
    for (const int cell : *fromShown) grid.press(cell);
    EXPECT_TRUE(grid.atGoal());
}

TEST(TripleSelect, EachRightThreeSetsItsIndicatorAndTheLastSolvesOnceReady) {
    using Result = TripleSelect::Result;
    // Each row holds three switches, the indicator they set and the state it is set to. Indicators
    // stand at 1 until their three has been entered.
    TripleSelect bank({{{1, 4, 8}, 1, 4}, {{1, 6, 9}, 3, 3}, {{1, 5, 7}, 2, 2}}, 3);
    const auto attempt = [&bank](const std::vector<int>& switches, bool ready) {
        auto result = Result::Picked;
        for (const int each : switches) result = bank.press(each, ready);
        return result;
    };
    EXPECT_EQ(attempt({1}, false), Result::Ended) << "before it is ready a first press ends the attempt";
    EXPECT_EQ(attempt({8, 4, 1}, true), Result::Ended);
    EXPECT_EQ(bank.indicator(1), 4) << "in any order";
    // Three presses end an attempt whatever they are. Neither a repeated switch, first or last,
    // nor a wrong third may move indicator 3.
    EXPECT_EQ(attempt({1, 6, 1}, true), Result::Ended);
    EXPECT_EQ(attempt({1, 1, 6}, true), Result::Ended);
    EXPECT_EQ(attempt({1, 6, 2}, true), Result::Ended);
    EXPECT_EQ(bank.indicator(3), 1) << "no triple of a switch twice, nor a wrong three";
    EXPECT_EQ(attempt({1, 6}, true), Result::Picked);
    EXPECT_EQ(bank.picked(), 2);
    EXPECT_EQ(attempt({9}, true), Result::Ended);
    // Had these early presses been kept, 5 and 1 would be picked and the 7 would complete the
    // triple for indicator 2, which must still be at 1.
    EXPECT_EQ(attempt({5, 1}, false), Result::Ended) << "before it is ready every press ends it";
    EXPECT_EQ(attempt({7}, false), Result::Ended);
    EXPECT_EQ(bank.indicator(2), 1);
    // The other two indicators are set by now, so this triple is the last one missing. Indicators
    // stay set afterwards, which is why entering an old triple gives Solved again.
    EXPECT_EQ(attempt({5, 1, 7}, true), Result::Solved);
    EXPECT_EQ(attempt({1, 4, 8}, true), Result::Solved) << "a triple may be entered again";
}

TEST(ColumnFill, TheSelectorStopsAtEitherEndAndAFullColumnTakesNoMore) {
    using Result = ColumnFill::Result;
    ColumnFill panel(2, 2);
    // The selector begins at column 1 and does not wrap: there is nothing before the first column,
    // and a step past column 2 leaves it at 2.
    EXPECT_EQ(panel.previous(), Result::Unchanged);
    for (int fill = 0; fill < 2; ++fill) EXPECT_EQ(panel.fill(), Result::Changed);
    EXPECT_EQ(panel.fill(), Result::Unchanged);
    EXPECT_EQ(panel.filled(1), 2);
    EXPECT_EQ(panel.next(), Result::Changed);
    EXPECT_EQ(panel.next(), Result::Unchanged);
    EXPECT_EQ(panel.selected(), 2);
    EXPECT_EQ(panel.fill(), Result::Changed);
    // Solved comes with the fill that makes the last column full; column 1 was filled earlier and
    // keeps its count.
    EXPECT_EQ(panel.fill(), Result::Solved);
}

TEST(ButtonMaze, WallsStopTheMarkerAndTheWayToTheGoalIsTheShortest) {
    // A loop 1-2-3-4 round a square, with the goal 5 off node 3; buttons up, down, left, right.
    ButtonMaze maze({{0, 4, 0, 2}, {0, 3, 1, 0}, {2, 0, 4, 5}, {1, 0, 0, 3}, {0, 0, 3, 0}}, 1, 5);
    EXPECT_FALSE(maze.press(1));
    EXPECT_EQ(maze.at(), 1);
    // From 1 the way 2, 4, 4 passes nodes 4 and 3 to reach 5. The way 4, 2, 4 through node 2 is
    // just as short, so the tie goes to the lower button number.
    EXPECT_EQ(maze.wayToGoal(), (std::vector{2, 4, 4})) << "down and round, or right and down: the first found";
    EXPECT_TRUE(maze.press(4));
    EXPECT_EQ(maze.wayToGoal(), (std::vector{2, 4}));
    maze.standOn(3);
    EXPECT_TRUE(maze.press(4));
    EXPECT_TRUE(maze.solved());
    // An empty way means the marker is already at the goal, while no value at all means the goal
    // cannot be reached. In the last maze nodes 1 and 2 lead only to each other.
    EXPECT_EQ(maze.wayToGoal(), std::vector<int>{});
    EXPECT_EQ(ButtonMaze({{0, 0, 0, 2}, {0, 0, 1, 0}, {0, 0, 0, 0}}, 1, 3).wayToGoal(), std::nullopt);
}

TEST(SlidingBlocks, AStepOntoAnotherBlockIsTakenBackAndTheGoalIsTestedAtEveryPress) {
    using Direction = SlidingBlocks::Direction;
    using Result = SlidingBlocks::Result;
    // A corridor of three cells of 10 between two walls, with a block in each of the first two.
    const auto block = [](float x) { return SlidingBlocks::Block{{x, 0, 10, 10}, {x + 2, 2, 6, 6}}; };
    const SlidingBlocks::Block left{{-10, -10, 10, 30}, {}, true};
    const SlidingBlocks::Block right{{30, -10, 10, 30}, {}, true};
    const SlidingBlocks::Block top{{-10, -10, 50, 10}, {}, true};
    const SlidingBlocks::Block bottom{{-10, 10, 50, 10}, {}, true};
    // The goal wants block 1 at a spot between 25 and 27 across, which lies in the third cell.
    // Block 2 stands between them, and a corridor one cell high leaves no room to pass.
    SlidingBlocks blocks({block(0), block(10), left, right, top, bottom}, {10, 10}, {{1, {25, 4, 2, 2}}});
    EXPECT_EQ(blocks.move(Direction::Right), Result::Unchanged) << "none is selected";
    // Blocks are counted from 1, so 3 is the left wall. A fixed block cannot be selected.
    EXPECT_FALSE(blocks.select(3));
    EXPECT_TRUE(blocks.select(1));
    EXPECT_EQ(blocks.move(Direction::Right), Result::Unchanged);
    EXPECT_EQ(blocks.move(Direction::Down), Result::Unchanged);
    EXPECT_EQ(blocks.offset(1), (Point{0, 0}));
    EXPECT_EQ(blocks.stray(), 0);
    EXPECT_EQ(blocks.wayToGoal(), std::nullopt) << "the first block can never pass the second";

    SlidingBlocks pushed({block(0), block(10), left, right, top, bottom}, {10, 10}, {{2, {25, 4, 2, 2}}});
    using Steps = std::vector<SlidingBlocks::Step>;
    EXPECT_EQ(pushed.wayToGoal(), (Steps{{2, Direction::Right}}));
    pushed.select(2);
    EXPECT_EQ(pushed.move(Direction::Right), Result::Solved);
    // The right wall turns this step back, yet the result is Solved and not Unchanged, since the
    // goal is tested after the press whether or not the block moved.
    EXPECT_EQ(pushed.move(Direction::Right), Result::Solved) << "blocked, and still at the goal";
    EXPECT_EQ(pushed.bounds(2), (Rect{20, 0, 10, 10}));

    SlidingBlocks open({block(0), block(10), left, top, bottom}, {10, 10}, {{2, {25, 4, 2, 2}}});
    // stray() gives the number of a block that the walls do not hold in, or 0 if there is none.
    EXPECT_EQ(open.stray(), 1) << "without its right wall the corridor would let the first block out";
}

TEST(SlidingBlocks, CratesOfOneSizeAreAlikeSoTheFewestStepsAreFoundAmongFewLayouts) {
    // The crates of the puzzle room: cells 50 across and 99 down, eight by three, inside four walls.
    const auto crate = [](int column, int row, int width = 2) {
        const Rect bounds{column * 50.F, row * 99.F, width * 50.F, 99};
        return SlidingBlocks::Block{bounds, {bounds.x + 8, bounds.y + 8, bounds.width - 16, 83}};
    };
    // The ten crates cover 22 of the 24 cells, and only columns 4 and 5 of the top row are free.
    // The order matters, as the goal names crates 8, 9 and 10, the three in the leftmost column.
    std::vector<SlidingBlocks::Block> crates{crate(2, 0), crate(6, 0),    crate(2, 1), crate(6, 1), crate(4, 1),
                                             crate(2, 2), crate(4, 2, 4), crate(0, 2), crate(0, 1), crate(0, 0)};
    for (const Rect wall :
         {Rect{-30, -30, 460, 30}, Rect{-30, 297, 460, 30}, Rect{-30, 0, 30, 297}, Rect{400, 0, 30, 297}}) {
        crates.push_back({wall, {}, true});
    }
    // A pipe's spot lies between 365 and 385 across, in the last column, so each of the three
    // named crates must cross the whole board within the layouts the others allow.
    const auto pipe = [](int row) { return Rect{365, row * 99.F + 40, 20, 20}; };
    const SlidingBlocks board(crates, {50, 99}, {{10, pipe(0)}, {9, pipe(1)}, {8, pipe(2)}});
    EXPECT_EQ(board.stray(), 0);
    // The steady clock is used because a change of the system time cannot disturb the measured
    // span.
    const auto started = std::chrono::steady_clock::now();
    const auto way = board.wayToGoal();
    const auto spent = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(way);
    EXPECT_EQ(way->size(), 49U);
    EXPECT_LT(spent, std::chrono::seconds(5)) << "the explorer asks for it often";
}

TEST(SwapBoard, AnyTwoChangePlacesAndLikeTilesAreInterchangeable) {
    SwapBoard board(SwapBoard::anyTwo, {3, 1, 2, 1, 2});
    // With anyTwo a place may even be swapped with itself. Places are counted from 0.
    EXPECT_TRUE(board.swap(2, 2));
    EXPECT_TRUE(board.swap(0, 4));
    EXPECT_FALSE(board.solved());
    // The tiles were 2, 1, 2, 1, 3 and become 1, 1, 2, 2, 3. Ascending order is the goal, and it
    // does not matter which of two like tiles comes first.
    EXPECT_TRUE(board.swap(0, 3));
    EXPECT_THAT(board.pictures(), ElementsAre(1, 1, 2, 2, 3));
    EXPECT_TRUE(board.solved());
}

TEST(SwapBoard, SwapsOnlyNeighboursAndAdoptsOnlyItsOwnPictures) {
    // Three columns make the rows 4 2 3 and 1 5 6. Places 0 and 4 touch only at a corner, so they
    // are not neighbours.
    SwapBoard board(3, {4, 2, 3, 1, 5, 6});
    EXPECT_FALSE(board.swap(0, 0));
    EXPECT_FALSE(board.swap(0, 4));
    EXPECT_FALSE(board.swap(2, 3)) << "the end of a row is not next to the start of the next";
    // A layout is adopted only if it holds the same pictures as the board. Repeated or missing
    // pictures are refused, and the board stays as it was.
    EXPECT_FALSE(board.adopt({1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(board.adopt({1, 2, 3}));
    EXPECT_FALSE(board.solved());
    EXPECT_TRUE(board.swap(3, 0));
    EXPECT_TRUE(board.solved());
    EXPECT_THAT(board.neighbours(4), ElementsAre(1, 3, 5));
    EXPECT_THAT(board.neighbours(2), ElementsAre(1, 5));
}

TEST(RotationBoard, TurnsAGroupOnePlaceOn) {
    // The arguments are the start, the goal and the groups. A turn moves each picture to the next
    // cell of its group and the last to the first: cells 1, 3, 4 holding 1, 3, 4 then hold 4, 1,
    // 3. Groups are counted from 0 but cells from 1.
    RotationBoard board({1, 2, 3, 4}, {4, 2, 1, 3}, {{1, 3, 4}});
    board.turn(0);
    EXPECT_TRUE(board.solved());
    board.turn(0);
    EXPECT_THAT(board.cells(), ElementsAre(3, 2, 4, 1));
}

TEST(RotationBoard, FindsAWayToItsGoalFromAnyLayoutThatTheTurnsReach) {
    // Six lines of three, turned four cells at a time: far too many layouts to search whole.
    const std::vector<RotationBoard::Group> blocks{{1, 4, 5, 2},     {4, 7, 8, 5},    {7, 10, 11, 8}, {10, 13, 14, 11},
                                                   {13, 16, 17, 14}, {2, 5, 6, 3},    {5, 8, 9, 6},   {8, 11, 12, 9},
                                                   {11, 14, 15, 12}, {14, 17, 18, 15}};
    const std::vector<int> goal{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 1, 1, 1, 4, 4, 4};
    const RotationBoard dealt({4, 2, 4, 1, 4, 2, 4, 1, 3, 4, 1, 3, 1, 4, 3, 1, 2, 1}, goal, blocks);
    // The fixed seed gives the same scrambles in every run, so a failure can be repeated from the
    // scramble number in its message.
    std::mt19937 random(7);
    for (int scramble = 0; scramble < 50; ++scramble) {
        RotationBoard board = dealt;
        // Scramble 0 makes no turn and tests the dealt layout itself; the last one makes 147. Each
        // starts from the dealt board, so every layout is one the turns can reach.
        for (int turn = 0; turn < scramble * 3; ++turn) board.turn(random() % blocks.size());
        const auto way = board.wayToGoal();
        ASSERT_TRUE(way) << "scramble " << scramble;
        // The way is played out on the board, as many different ways are right and only the result
        // can be compared.
        for (const std::size_t group : *way) board.turn(group);
        EXPECT_TRUE(board.solved()) << "scramble " << scramble;
    }

    // A board already at its goal needs no turn, and one whose groups cannot reach it has no way.
    EXPECT_THAT(RotationBoard(goal, goal, blocks).wayToGoal(), Optional(IsEmpty()));
    // Each group here swaps two like pictures, 1 with 1 and 2 with 2, so no turn changes the
    // layout.
    EXPECT_FALSE(RotationBoard({1, 2, 1, 2}, {1, 1, 2, 2}, {{1, 3}, {2, 4}}).wayToGoal());
}

TEST(Inventory, StacksClosesRanksAndComesBackFromItsRecords) {
    Data data;
    Inventory inventory(data, anyKind);
    // This makes stacks of two 4s, two 7s and one 2, in the order in which each kind first came.
    for (const int kind : {4, 7, 4, 2, 7}) inventory.add(kind);
    inventory.useOne(7);
    inventory.removeAll(4);
    // No 9 is held, so this must change nothing.
    inventory.useOne(9);

    // A record holds true, the rank, the kind and the count. Once the 4s are gone the 7 moves up
    // to rank 1 and the 2 to rank 2, though the 2 keeps its slot.
    EXPECT_EQ(data.save()->at("inv2"), Json::parse("[true, 2, 2, 1]"));
    EXPECT_EQ(data.save()->at("inv3"), Json::array());
    EXPECT_THAT(Inventory(data, anyKind).stacks(), ElementsAre(Stack{7, 1}, Stack{2, 1}));
}

TEST(Inventory, ReadsBadRecordsAsEmptyAndNoneWithoutTheMarker) {
    // Only inv5 is sound, with rank 5, kind 3 and count 2. The others are a plain string, an
    // unknown kind, a count below zero, a record cut short and a count of zero.
    const auto save = std::make_shared<Json>(Json::parse(R"({"saveCheck": true, "saved": "saved",
        "inv1": "key", "inv2": [true, 2, 77, 1], "inv3": [true, 3, 5, -1], "inv4": [true, 4], "inv5": [true, 5, 3, 2],
        "inv6": [true, 6, 8, 0]})"));
    Data data;
    data.open(save);
    EXPECT_THAT(Inventory(data, anyKind).stacks(), ElementsAre(Stack{3, 2}));

    // The save is shared with data, so taking the key away here is seen by the next inventory. The
    // records are still there, but without this marker they are not read.
    save->erase("saved");
    EXPECT_TRUE(Inventory(data, anyKind).stacks().empty());
}

}  // namespace
}  // namespace vaultmere::room
