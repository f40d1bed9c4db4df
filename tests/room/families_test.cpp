// The families of puzzle that the later rooms share, under a player's finger, in the room of
// tests/fixtures/family-room.
#include <gmock/gmock.h>

#include "support/walker.h"

namespace vaultmere::test {
namespace {

using ::testing::ElementsAre;

// GoogleTest builds a new fixture object for each test, so no save, flag or board carries over. A
// test seeds a save with resume, plays scripts through the walker, and calls game directly where
// the exact moment of a tap matters.
class FamilyTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, and the package is in place before a test
    // body can enter the room.
    FamilyTest() { game.bundle("Game1.vpk", FAMILY_ROOM); }

    /// Continues a game in a view, with these flags set and one of each of these item kinds in the slots.
    void resume(const std::string& view, const std::vector<std::string>& flags = {}, const std::vector<int>& kinds = {},
                Json save = Json::object()) {
        // The view given here replaces one already in the save, which is taken by value, so the
        // caller's object stays as it was.
        save["currentlabel"] = view;
        for (const auto& flag : flags) save[flag] = true;
        for (std::size_t slot = 1; slot <= kinds.size(); ++slot) {
            // Slots count from 1 and the vector from 0, so kinds {1} stores inv1 as the array
            // [true, 1, 1, 1].
            save["inv" + std::to_string(slot)] = {true, slot, kinds[slot - 1], 1};
        }
        walker.continueFrom(save);
    }

    // Clip names count from 1 and the result keeps their order: states("q", 4) reads q1, q2, q3
    // and q4.
    std::vector<int> states(const std::string& stem, int count) {
        std::vector<int> shown;
        for (int number = 1; number <= count; ++number) shown.push_back(game.state(stem + std::to_string(number)));
        return shown;
    }

    // The walker holds on to this game, so the game must be declared, and so built, first.
    Game game;
    Walker walker{game, 1, FAMILY_ROOM};
};

// Frame 3 is a gap here, so the ring starts with tokens 1 and 2 in the first two cells and two
// gaps after them.
TEST_F(FamilyTest, ATappedTokenRidesIntoTheGapAndItsStoreOutlastsTheVisit) {
    resume("zoom1");
    EXPECT_THAT(states("q", 4), ElementsAre(1, 2, 3, 3));
    walker.play("tap q3\n expect swapvar1 and not puzzlesolved1");
    EXPECT_THAT(states("q", 4), ElementsAre(1, 2, 3, 3)) << "a gap does not move";

    game.tap("q1");
    // The ride is caught midway at 130 ms and has ended by 280 ms, so the two waits must stay on
    // either side of the landing.
    game.wait(130ms);
    EXPECT_TRUE(game.shown("ring/tw1")) << "the token goes from 1 to 4 the backward way round";
    EXPECT_GT(game.state("ring/tw1"), 2);
    EXPECT_EQ(game.state("q1"), 3) << "the cell that the token left shows the gap at once";
    const Json store = game.level()["storearr1"];
    // Index 0 stands for no cell; indexes 1 to 4 are q1 to q4. The store already has token 1 in
    // the fourth cell while the ride is still being shown, so leaving in the middle of a ride
    // would not lose the move.
    EXPECT_EQ(Json(store.begin(), store.begin() + 5), Json::parse(R"(["", 3, 2, 3, 1])"));
    game.wait(150ms);
    EXPECT_FALSE(game.shown("ring/tw1"));
    EXPECT_EQ(game.state("q4"), 1);

    walker.play("tap backbtn zoom1");
    EXPECT_THAT(states("q", 4), ElementsAre(3, 2, 3, 1));
    walker.play("tap q2\n expect puzzlesolved1\n expect view zoom1\n tap backbtn\n expect hidden zoom1");
}

// Cells hold 1, 2, 3 at first. A move exchanges the values of two linked cells: a2 to a3 turns 1,
// 2, 3 into 1, 3, 2, while the same pair tapped the other way round changes nothing.
TEST_F(FamilyTest, APickedTokenGoesOnlyWhereItsLinksLead) {
    resume("zoom2");
    walker.play("tap a3 a1 a3");
    EXPECT_THAT(states("a", 3), ElementsAre(1, 2, 3)) << "from 1 a token goes only to 2";
    walker.play("tap a2 a3");
    EXPECT_THAT(states("a", 3), ElementsAre(1, 3, 2));
    walker.play("tap a3 a2");
    EXPECT_THAT(states("a", 3), ElementsAre(1, 3, 2)) << "the link from 2 to 3 goes one way";
    walker.play("tap a2 a1\n expect not puzzlesolved2");
    // The script above stops one tap short of the solution, so this tap decides the puzzle and the
    // waits after it are measured from a known moment.
    game.tap("a2");
    game.wait(850ms);
    // The time of the move comes before the pause of the stage, so the triangle is still closed at
    // 850 ms and open at 950 ms. A pause counted from the tap itself would end too early for the
    // first check.
    EXPECT_EQ(game.state("triangle"), 1) << "the stage's pause begins as the move ends";
    game.wait(100ms);
    EXPECT_EQ(game.state("triangle"), 2);
    walker.play("expect puzzlesolved2");
}

// Tapping a2 twice must use up the pick. Were a2 still picked, the later tap on a1 would swap
// those two and give 1, 2, 1; instead a1 starts a new pair with a3, and 2, 1, 1 becomes 1, 1, 2.
TEST_F(FamilyTest, AnyTwoTilesSwapATileWithItselfTooAndInputStaysOn) {
    resume("zoom3");
    walker.play("tap a2 a2\n expect not puzzlesolved3");
    EXPECT_THAT(states("a", 3), ElementsAre(2, 1, 1));
    game.tap("a1");
    game.tap("a3");
    walker.play("expect puzzlesolved3");
    EXPECT_TRUE(game.touchable("backbtn"));
    EXPECT_THAT(states("a", 3), ElementsAre(1, 1, 2));
}

// Frame 2 is a lit tile. The wrong s3 lights up beside s1 before both go dark, so the check right
// after the taps sees 2, 1, 2, 1. The clearing takes the correct s1 with it, which is why s1 is
// pressed again.
TEST_F(FamilyTest, AWrongTileClearsThePanelAMomentLater) {
    resume("zoom4");
    game.tap("s1");
    game.tap("s3");
    EXPECT_THAT(states("s", 4), ElementsAre(2, 1, 2, 1));
    game.wait(100ms);
    EXPECT_THAT(states("s", 4), ElementsAre(1, 1, 1, 1));
    game.tap("s2");
    game.tap("s1");
    EXPECT_FALSE(game.touchable("backbtn")) << "the room waits for the opening";
    // Without this wait the tap on the back button would fall in the time when the room takes no
    // input.
    game.wait(1s);
    walker.play("expect puzzlesolved4\n tap backbtn\n expect hidden zoom4");
}

// The first panel wants a run of exactly two presses of c1, closed by c2: runs of one and of three
// both fail and start the count again.
TEST_F(FamilyTest, PressesAreCountedInRunsOrButtonByButtonInAnyOrder) {
    resume("zoom5");
    walker.play("tap c1\n expect shown m1");
    EXPECT_EQ(game.state("m1"), 2);
    walker.play("tap c2\n expect hidden m1\n tap c1 c1 c1 c2\n expect not puzzlesolved5");
    walker.play("tap c1 c1 c2\n expect puzzlesolved5");
    // The second panel adds up presses per button, so the s2 in between breaks nothing: three and
    // then two presses make five of s1, beside one of s2.
    walker.play("tap s1 s1 s1 s2\n expect not puzzlesolved6\n tap s1 s1\n expect puzzlesolved6");
}

TEST_F(FamilyTest, ARevealShowsOnePictureAtATimeAndItsKnobsSpringBack) {
    resume("zoom6");
    // The knob's place is noted before the first drag, because a drag must bring it back to
    // exactly this point, whether or not it revealed a picture.
    const Point start = game.clip("v2").toStage({});
    walker.play("drag v2 to hitmc1\n expect not Clue2_saw");
    walker.play("drag v2 to hitmc2\n expect Clue2_saw and not Clue1_saw\n expect shown ss2");
    EXPECT_GE(game.state("ss2"), 2);
    EXPECT_EQ(game.clip("v2").toStage({}), start);
    walker.play("tap backbtn zoom6");
    EXPECT_EQ(game.state("ss2"), 1) << "the pictures are not kept";
    walker.play("drag v1 to hitmc1\n expect Clue1_saw\n expect shown ss1\n expect hidden ss2");
}

// The lamp lit by v2 goes out when the view is left, so the second visit must drag both knobs. If
// lamps were kept, v1 alone would pass the latch there.
TEST_F(FamilyTest, ALatchOfSlidersPassesOnceEveryLampIsLitInOneVisit) {
    resume("zoom7");
    walker.play("drag v2 to hitmc2\n expect not puzzlesolved7");
    EXPECT_GE(game.state("ss2"), 2);
    walker.play("tap backbtn zoom7");
    EXPECT_EQ(game.state("ss2"), 1);
    walker.play("drag v1 to hitmc1 \n drag v2 to hitmc2\n expect puzzlesolved7");
}

TEST_F(FamilyTest, ButtonsTurnTheirWheelsAndTheRoomKeepsItsInput) {
    resume("zoom8");
    walker.play("tap s1 s1");
    // The deciding press goes straight through game, and the checks after it show that solving
    // this puzzle does not take input from the room. Two presses leave m1 at frame 3, and one
    // leaves m2 at frame 2.
    game.tap("s2");
    walker.play("expect puzzlesolved8");
    EXPECT_TRUE(game.touchable("backbtn"));
    EXPECT_THAT(states("m", 2), ElementsAre(3, 2));
}

// The cells form three rows of three. Pressing a2 flips a1, a2 and a3, a8 flips a7, a8 and a9, and
// a5 flips itself with a2, a4, a6 and a8. After a2, a8 and a5 every cell but the centre is at 2.
TEST_F(FamilyTest, LampsFlipWithTheirNeighboursAndTheDarkCentreIsPressedLast) {
    resume("zoom9");
    const Point cell = game.touchPoint("a2");
    // The press is split into down and up so that the cells can be read in between: they flip on
    // the touch, not on the release.
    game.down(cell);
    EXPECT_THAT(states("a", 9), ElementsAre(2, 1, 2, 1, 2, 1, 1, 2, 1)) << "as the finger comes down";
    game.up(cell);
    walker.play("tap a8 a5\n expect not puzzlesolved9");
    EXPECT_THAT(states("a", 9), ElementsAre(2, 2, 2, 2, 1, 2, 2, 2, 2));
    walker.play("tap reset");
    EXPECT_THAT(states("a", 9), ElementsAre(1, 2, 1, 1, 2, 1, 1, 2, 1));
    walker.play("tap a2 a8 a5");
    // With the pattern complete, one more press of the centre solves the puzzle. In an unfinished
    // pattern the same press would flip five cells.
    game.tap("a5");
    EXPECT_THAT(states("a", 9), ElementsAre(2, 2, 2, 2, 1, 2, 2, 2, 2)) << "the last press changes no cell";
    walker.play("expect puzzlesolved9");
    EXPECT_FALSE(game.touchable("backbtn")) << "the room waits for the opening";
    game.wait(1s);
    walker.play("tap backbtn\n expect hidden zoom9");
}

// The touch point of a2 follows the picture as it glides, so comparing it with the point noted at
// rest tells whether the cell is still on its way. The frames cannot tell, since they change at
// the press.
TEST_F(FamilyTest, CellsThatGlideTakeNoPressUntilTheyArriveAndTheBoardOpensAfterThem) {
    resume("zoom14");
    const Point home = game.touchPoint("a2");
    game.tap("bt1");
    EXPECT_THAT(states("a", 4), ElementsAre(2, 1, 2, 1)) << "each cell shows its new colour at once";
    game.wait(200ms);
    EXPECT_NE(game.touchPoint("a2"), home) << "and brings it from the cell it came from";
    game.tap("bt1");
    walker.play("expect puzzlesolved14");
    EXPECT_THAT(states("a", 4), ElementsAre(2, 1, 2, 1)) << "a press while they glide is lost";
    // The solved flag is already set during the glide, so the frame of the board is what shows
    // that the opening waits for the cells.
    EXPECT_EQ(game.state("board"), 1) << "the board opens only after the cells have arrived";
    game.wait(600ms);
    EXPECT_EQ(game.touchPoint("a2"), home);
    EXPECT_EQ(game.state("board"), 3);
}

// A triple is judged at its third press, in whatever order it was made. Before the clue is seen
// the switches still go down and spring back, but the indicators stay at 1.
TEST_F(FamilyTest, SwitchesPressedThreeAtATimeTurnTheirIndicatorsAndSpringBack) {
    resume("zoom10");
    for (const char* each : {"a1", "a3", "a5"}) game.tap(each);
    EXPECT_THAT(states("a", 6), ElementsAre(2, 1, 2, 1, 2, 1));
    EXPECT_THAT(states("s", 2), ElementsAre(1, 1)) << "nothing counts before the clue is seen";
    game.wait(100ms);
    EXPECT_THAT(states("a", 6), ElementsAre(1, 1, 1, 1, 1, 1));

    // Dragging v1 to hitmc1 in zoom6 is what sets Clue1_saw, and from then on a triple counts: a5,
    // a3, a1 takes s1 from 1 to 3.
    walker.play("tap backbtn zoom6\n drag v1 to hitmc1\n tap backbtn zoom10");
    walker.play("tap a5 a3 a1");
    walker.play("tap a2 a4 a2");
    EXPECT_THAT(states("s", 2), ElementsAre(3, 1)) << "a switch pressed twice makes no triple";
    // The failed a2, a4, a2 has to spring back first, so that the next three presses make a triple
    // of their own.
    game.wait(150ms);
    game.tap("a2");
    game.tap("a4");
    game.tap("a6");
    walker.play("expect puzzlesolved10\n tap backbtn\n expect hidden zoom10");
}

// Here bt1 steps back a column, bt2 steps on, and bt3 fills the next cell of the column whose
// number its own frame shows. The third press of bt3 in column 1 finds both cells full and does
// not spill into s21.
TEST_F(FamilyTest, ASelectorStepsAlongTheColumnsAndFillsEachCellByCell) {
    resume("zoom11");
    walker.play("tap bt1 bt3 bt3 bt3");
    EXPECT_EQ(game.state("bt3"), 1) << "the selector stops at the first column";
    EXPECT_THAT((std::vector{game.state("s11"), game.state("s12"), game.state("s21")}), ElementsAre(2, 2, 1));
    walker.play("tap bt2 bt2 bt2");
    EXPECT_EQ(game.state("bt3"), 3) << "and at the last";
    walker.play("tap bt3 bt1 bt3");
    EXPECT_THAT((std::vector{game.state("s21"), game.state("s31"), game.state("s32")}), ElementsAre(2, 2, 1));
    walker.play("tap backbtn zoom11");
    EXPECT_EQ(game.state("s11"), 1) << "the panel starts afresh at each visit";
    // Two cells in each of the three columns solve the panel, six presses of bt3 in all, and the
    // fifth is not yet enough.
    walker.play("tap bt3 bt3 bt2 bt3 bt3 bt2 bt3\n expect not puzzlesolved11\n tap bt3\n expect puzzlesolved11");
}

// A node's frame is 2 while the marker stands on it. During a move neither end shows it; the cover
// and the moving marker t1 are shown instead, and further presses are dropped.
TEST_F(FamilyTest, TheMarkerGlidesUnderItsCoverAlongThePassageAndOpensTheMazeAsItArrives) {
    resume("zoom12");
    EXPECT_THAT(states("a", 3), ElementsAre(2, 1, 1));
    walker.play("tap s1 s3 s4");
    EXPECT_THAT(states("a", 3), ElementsAre(2, 1, 1)) << "walls stop every way from node 1 but down";

    game.tap("s2");
    EXPECT_THAT(states("a", 2), ElementsAre(1, 1)) << "the marker has left node 1 and not yet reached node 2";
    EXPECT_TRUE(game.shown("hide_mc1"));
    EXPECT_TRUE(game.shown("t1"));
    game.tap("s1");  // Taken by nothing while the marker moves.
    game.wait(550ms);
    EXPECT_THAT(states("a", 3), ElementsAre(1, 2, 1));
    EXPECT_FALSE(game.shown("hide_mc1"));
    EXPECT_FALSE(game.shown("t1"));
    walker.play("tap s4 s3\n tap backbtn zoom12");
    EXPECT_THAT(states("a", 3), ElementsAre(2, 1, 1)) << "the maze starts afresh at each visit";

    // The 29 presses of the passage; the last is made and the view left before the marker arrives.
    walker.play("tap s2 s4 s2 s3 s1 s4 s1 s3 s1 s3 s2 s4 s2 s3 s1 s3 s1 s3 s2 s3 s2 s3 s1 s4 s1 s4 s1 s3");
    // The 28 presses above lead from node 1 to node 29, so one press is left to reach the way out.
    EXPECT_EQ(game.state("a29"), 2);
    game.tap("s2");
    walker.play("expect puzzlesolved12\n tap backbtn\n expect hidden zoom12");
}

TEST_F(FamilyTest, ASelectedCratePushesAStepAtATimeUntilItMeetsAnotherAndThreeReachTheirPipes) {
    resume("zoom13");
    // The bounds come back by value, so a Rect noted earlier keeps the old place while the crate
    // moves on.
    const auto at = [&](const char* block) { return game.clip(block).bounds(); };
    const Rect start = at("N1");
    walker.play("tap r u");
    EXPECT_EQ(at("N1"), start) << "nothing is selected";
    const Rect wall = at("N11");
    game.tap(wall.centre());
    walker.play("tap d");
    EXPECT_EQ(at("N11"), wall) << "a wall cannot be selected";
    walker.play("tap N1 r");
    EXPECT_EQ(at("N1").x, start.x + 50) << "a crate moves half its width";
    // Of the two presses to the right only the first finds room: the crate goes from 50 to 100 and
    // then meets its neighbour.
    walker.play("tap r r u d");
    EXPECT_EQ(at("N1").x, start.x + 100) << "the crate beside it stops it, and so do the walls";
    EXPECT_EQ(at("N1").y, start.y);
    walker.play("tap N3 u");
    EXPECT_EQ(at("N3").y, start.y) << "a crate moves a whole row up";
    EXPECT_EQ(at("N1").x, start.x + 100) << "and the other stays where it was left";
    walker.play("tap backbtn zoom13");
    EXPECT_EQ(at("N1"), start) << "the crates start afresh at each visit";

    // The fewest steps: 49 of them.
    walker.play(
        "tap N1 r r N3 u N9 r r N8 u N6 l l N9 d N8 r r N10 d N3 l N1 l N3 l N1 l N5 u N8 r r N10 r r N3 d N1 l l "
        "N5 l N2 l N5 l N2 l N4 u N8 r r N10 r r N9 u N7 l l N8 d N10 r N9 r N10 r N9 r N5 d N2 l l N4 l l N10 u "
        "N9 r\n expect not puzzlesolved13");
    // N9 is still selected from the end of the script, so this single push completes the puzzle
    // and input can be checked at that moment.
    game.tap("r");
    walker.play("expect puzzlesolved13");
    EXPECT_FALSE(game.touchable("backbtn")) << "the room waits for the opening";
    game.wait(1s);
    walker.play("tap backbtn\n expect hidden zoom13");
}

// A drop must be taken while the door still rattles. The flag is set at once, the frame jumps to 7
// where the opening begins, and a second later the door rests at 10.
TEST_F(FamilyTest, ADoorRattlesAtEachTapAndTakesItsKeyMidRattle) {
    resume("main1", {}, {1});
    walker.play("tap door/mc\n expect open1 and door is closed");
    game.tap("door/mc");
    game.wait(60ms);
    EXPECT_GT(game.state("door"), 1);
    game.drag("pos1", "door");
    // The default covers a save in which the flag has not been written yet, where at() would
    // throw.
    EXPECT_TRUE(game.level().value("obj_hit1", false));
    EXPECT_EQ(game.state("door"), 7) << "the opening starts after the rattle";
    game.wait(1s);
    walker.play("expect obj_hit1 and task1 and not holding key");
    EXPECT_EQ(game.state("door"), 10);
}

}  // namespace
}  // namespace vaultmere::test
