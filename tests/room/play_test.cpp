// The room under a player's finger, in level 1: what happens when play is cut short, hurried or resumed.
#include <gmock/gmock.h>

#include <numeric>

#include "support/walker.h"

namespace vaultmere::test {
namespace {

using ::testing::ElementsAre;

// The time from a press on the hint button until the hint takes effect. A test stops 100 ms short
// of it to slip a move in between.
constexpr auto coinFlight = 600ms;

// These tests run in level 1's own package, since the walker is given no other file. Each gets a
// new game, seeds it through resume, and cuts in with short waits where two things overlap.
class RoomTest : public ::testing::Test {
protected:
    /// Continues a game in a view, with these flags set and one of each of these item kinds in the slots.
    void resume(const std::string& view, const std::vector<std::string>& flags = {}, const std::vector<int>& kinds = {},
                Json save = Json::object()) {
        // Each resumed save carries open26, and the view given here wins over one in the save.
        save.update({{"currentlabel", view}, {"open26", true}});
        for (const auto& range : flags) {
            // A flag may name a run: obj_hit11..14 sets the four flags from obj_hit11 to
            // obj_hit14.
            for (const auto& flag : room::expandRange(range)) save[flag] = true;
        }
        for (std::size_t slot = 1; slot <= kinds.size(); ++slot) {
            save["inv" + std::to_string(slot)] = {true, slot, kinds[slot - 1], 1};
        }
        walker.continueFrom(save);
    }

    // The pause has to come before the kill, because pausing is what stores the game that the new
    // launch continues.
    void pauseKillAndContinue() {
        game.pause();
        game.kill();
        walker.enter();
        walker.play("tap continue_btn");
    }

    // Tells whether the origin of the pointer clip, in stage coordinates, lies within the bounds
    // of the other clip.
    bool over(const std::string& pointer, const std::string& clip) {
        return game.clip(clip).bounds().contains(game.clip(pointer).toStage({}));
    }

    std::string nextHint() const { return std::string(game.hint().kind) + " " + std::to_string(game.hint().number); }
    // Reads the purse from the stored state, not from what the screen shows.
    int coins() const { return game.saved().at("tcoin"); }

    Game game;
    Walker walker{game, 1};
};

// The game is stored 100 ms into the flight, well before the item lands, yet the item and its task
// must both be there after the restart.
TEST_F(RoomTest, AGameStoredDuringAFlightKeepsTheItemAndCompletesItsTask) {
    resume("zoom16", {"obj_hit11..14"});
    game.tap("object6");
    game.wait(100ms);
    pauseKillAndContinue();
    walker.play(R"(expect holding queen-key and task1
                   expect hidden object6
                   tap btclose backbtn
                   expect view main2)");
}

// The drop and the pick-up overlap. At 450 ms the prop has finished at frame 12, but input must
// wait for the item, which lands in the freed first slot by 500 ms.
TEST_F(RoomTest, InputStaysOffUntilAFlightHasLandedWhateverAPropDoes) {
    resume("main1", {}, {4});
    game.drag("pos1", "zm1");
    game.tap("object1");
    game.wait(450ms);
    EXPECT_EQ(game.state("zm1"), 12);
    EXPECT_FALSE(game.touchable("object15"));
    EXPECT_FALSE(game.shown("pos1/tweenMc"));
    game.wait(50ms);
    EXPECT_TRUE(game.touchable("object15"));
    EXPECT_EQ(game.state("pos1/tweenMc"), 1);
}

// The last wheel is turned 100 ms before the hint takes effect. Solving switches input off, then
// the hint moves the player to main1, away from the lock that was holding input, so input has to
// come back there.
TEST_F(RoomTest, AHintThatLeavesASolvedLockGivesInputBack) {
    resume("zoom2", {"open16..20"});
    walker.play("tap Symbol62_87/s2*2 Symbol62_87/s3*5 Symbol62_87/s4*3 Symbol62_87/s5*4");
    game.tap("hint_btn");
    game.wait(coinFlight - 100ms);
    game.tap("Symbol62_87/s1");
    EXPECT_FALSE(game.touchable("backbtn"));
    game.wait(100ms);
    walker.play("expect view main1\n expect puzzlesolved1");
    EXPECT_TRUE(over("MHintani_mc", "zoom1"));
    EXPECT_TRUE(game.touchable("zoom1"));
}

TEST_F(RoomTest, ABoardIsSolvedAtTheDecidingMove) {
    // Index 0 stands for no cell. Cells 1 and 2 hold each other's tiles and the other thirteen are
    // in place, so one exchange gives 1 to 15 in order.
    const Json oneMoveLeft = {"", 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    resume("zoom29", {"swapvar4"}, {}, {{"storearr15", oneMoveLeft}});
    game.tap("a1");
    game.tap("a2");
    walker.play("expect puzzlesolved15\n expect hidden object28");
    EXPECT_EQ(game.level()["storearr15"][1], 1);
    walker.play("tap backbtn zoom29 object28");
}

// The board has rows of five, so the tiles that a7 may change places with are a2 and a12, five
// away, and a6 and a8, one away. A lifted tile is drawn wider, and the picked one widest.
TEST_F(RoomTest, APickedTileLiftsTheTilesThatItMayChangePlacesWith) {
    resume("zoom29");
    const auto width = [&](const std::string& tile) { return game.clip(tile).bounds().width; };
    const float flat = width("a1");
    game.tap("a7");
    EXPECT_GT(width("a7"), width("a2"));
    for (const char* neighbour : {"a2", "a6", "a8", "a12"}) EXPECT_GT(width(neighbour), flat) << neighbour;
    for (const char* other : {"a1", "a3", "a11", "a13"}) EXPECT_EQ(width(other), flat) << other;
    // Tile a1 touches a7 only at a corner. Tapping it drops the pick, every tile lies flat again,
    // and nothing has moved.
    game.tap("a1");
    for (const char* tile : {"a7", "a2", "a6", "a8", "a12"}) EXPECT_EQ(width(tile), flat) << tile;
    EXPECT_EQ(game.state("a7"), 7) << "a diagonal tile does not change places";
}

// Placing the last diamond schedules a jump to main3. The player leaves first, and the wait
// outlasts the jump, so a call still pending would show up as a changed view or a save that no
// longer says zoom24.
TEST_F(RoomTest, LeavingTheLevelEndsItsPendingCalls) {
    resume("zoom24", {"obj_hit15..18"}, {18});
    game.drag("pos1", "s5");
    game.tap("MainMeneumc");
    game.wait(2s);
    EXPECT_EQ(game.view(), "");
    EXPECT_EQ(game.readJson("File1to20.conf")["Game1"]["currentlabel"], "zoom24");
}

// The item is opened for inspection while the jump is still pending. The jump closes that view
// from outside, so it must also put the item's picture back in its slot.
TEST_F(RoomTest, TheJumpAfterTheLastDiamondGivesAnInspectedItemItsSlotBack) {
    resume("zoom24", {"obj_hit15..18"}, {13, 18});
    game.drag("pos2", "s5");
    game.tap("pos1");
    walker.play("expect view iner4\n expect hidden pos1/tweenMc");
    game.wait(500ms);
    walker.play("expect view main3\n expect shown pos1/tweenMc main4");
}

// Three things are broken here: a view that does not exist, a board with too few cells and a
// repeated tile, and a slot that is a number instead of an array. The first scene, an empty slot
// and a newly laid board take their place.
TEST_F(RoomTest, ADamagedSaveResumesInTheFirstSceneWithAFreshBoard) {
    resume("zoom99", {"obj_hit26..27", "obj_hit3", "swapvar4"}, {}, {{"storearr15", {"", 1, 1}}, {"inv1", 7}});
    walker.play("expect view main1\n expect hidden pos1/tweenMc\n tap main2 main3 zoom29");
    EXPECT_EQ(game.state("a1"), 8);
}

// The flag open10 survives leaving the view, but the lid and its wheels do not show it on return,
// while the target used under obj_hit31 still rests at its last frame.
TEST_F(RoomTest, LidsCloseAgainAndWheelsStartOverButUsedTargetsStayOpen) {
    resume("zoom14", {"obj_hit31"});
    walker.play(R"(tap mc s1*3 backbtn zoom14
                   expect open10 and ss3 is closed
                   tap mc
                   expect s1 is closed
                   tap backbtn zoom13)");
    EXPECT_EQ(game.state("zm31"), 24);
}

// The room is entered three times: without a save, then continued with the lid open, then started
// over with Play, which drops both the lid and the screwdriver picked up in between.
TEST_F(RoomTest, ContinueGivesBackAnOpenedLidAndPlayDiscardsIt) {
    walker.enter();
    walker.play("expect hidden continue_btn\n tap play_btn btn btclose zoom3 mc");
    game.pause();
    walker.enter();
    walker.play("tap continue_btn\n expect view zoom3 and open7\n tap object2");
    game.pause();
    walker.enter();
    walker.play("tap play_btn\n expect view main1\n expect not open7 and not holding screwdriver");
}

// Solving the lock without reading its clue makes item 1 pointless, so the next hint skips it and
// goes on to hand 26.
TEST_F(RoomTest, NoHintIsSoldForAClueThatItsLockUsedUpUnread) {
    resume("zoom6", {"obj_taken1"}, {1});
    EXPECT_EQ(nextHint(), "item 1");
    walker.play("tap s1*2 s2*7 s3 s5*3");
    EXPECT_EQ(nextHint(), "hand 26");
}

// The first hint costs 5 coins, and opening it again costs nothing. Once the lock is solved and
// its object taken, the hint points at the back arrow, and the purse stays the same.
TEST_F(RoomTest, AHintIsChargedOnceAndTheBackArrowNever) {
    resume("zoom22");
    const int before = coins();
    walker.play("tap hint_btn\n expect shown hint10\n tap btnclose hint_btn\n expect shown hint10\n tap btnclose");
    EXPECT_EQ(coins(), before - 5);
    walker.play("tap s1*2 s2*4 s3*3 s4 s5*2 object24 hint_btn");
    EXPECT_TRUE(over("MHintani_mc", "backbtn"));
    EXPECT_EQ(coins(), before - 5);
}

// A page of the strip holds five slots and the wanted item is sixth, so the hint points at the
// down button first and at pos6 once the page is turned.
TEST_F(RoomTest, AnItemHintLeadsToItsPageAndItsHandAlwaysStartsAtTheSlot) {
    resume("zoom4", {"obj_taken2"}, {3, 4, 6, 7, 8, 2});
    walker.play("tap hint_btn");
    EXPECT_TRUE(over("MHintani_mc1", "downbtn"));
    game.tap("downbtn");
    EXPECT_TRUE(over("Hand_Mc", "pos6"));

    game.wait(500ms);
    // Pressing another slot cancels the hand. A new hint starts again from pos6, not from where
    // the last one stopped, and reaches zm4 within 850 ms.
    walker.play("tap pos7\n expect hidden Hand_Mc");
    game.tap("hint_btn");
    EXPECT_TRUE(over("Hand_Mc", "pos6"));
    game.wait(850ms);
    EXPECT_TRUE(over("Hand_Mc", "zm4"));
}

TEST(InventoryStrip, TurnsDownOnlyToAPageThatHoldsAnItem) {
    struct Case {
        int items;
        int lastPage;
    };
    // The counts lie on both sides of a page's edge: five items still fit on one page, six need a
    // second, ten fill two and eleven need a third.
    for (const auto [items, lastPage] : {Case{4, 1}, Case{5, 1}, Case{6, 2}, Case{10, 2}, Case{11, 3}}) {
        SCOPED_TRACE(items);
        Game game;
        Walker walker(game, 1);
        std::vector<int> kinds(static_cast<std::size_t>(items));
        std::iota(kinds.begin(), kinds.end(), 1);
        walker.continueFrom(savedIn("main1", {"open26"}, kinds));
        // Three taps are more than the two turns that eleven items allow, so each case also tries
        // to go past its last page.
        for (int tap = 0; tap < 3; ++tap) game.tap("downbtn");
        // The first slot of the last page: page 3 starts at 5 * 2 + 1 = 11, so pos11 must be shown
        // and pos16 not.
        const int first = 5 * (lastPage - 1) + 1;
        EXPECT_TRUE(game.shown("pos" + std::to_string(first)));
        EXPECT_FALSE(game.shown("pos" + std::to_string(first + 5)));
    }
}

TEST_F(RoomTest, ItsSoundSwitchesSilenceOnlyTheRoom) {
    resume("zoom3");
    EXPECT_EQ(game.music(), "bgSound");
    walker.play("tap mutebtn soundbtn");
    EXPECT_EQ(game.music(), "");
    // Sounds made before the switches took effect are dropped, so the list below holds just what
    // was heard with the room silenced.
    game.clearEvents();
    walker.play("tap mc object2 object3 hint_btn");
    EXPECT_THAT(game.events("sound", "name"), ElementsAre("glSound_1"));
}

// A task needs its own _show flag to count as seen, so either task done without it brings up the
// panel, and a save with no task done does not.
TEST(RoomTasks, AContinuedGameShowsTheTasksIfOneIsDoneButWasNeverSeenTicked) {
    struct Case {
        std::vector<std::string> flags;
        bool reminded;
    };
    for (const auto& [flags, reminded] : {Case{{}, false}, Case{{"task1"}, true}, Case{{"task1", "task1_show"}, false},
                                          Case{{"task2"}, true}, Case{{"task2", "task2_show"}, false}}) {
        SCOPED_TRACE(::testing::PrintToString(flags));
        Game game;
        Walker walker{game, 1};
        Json save{{"currentlabel", "main1"}};
        for (const std::string& flag : flags) save[flag] = true;
        walker.continueFrom(save);
        EXPECT_EQ(game.shown("taskcompl"), reminded);
    }
}

// Completing the level leaves nothing to continue: after playing again from the end, the start
// page offers no Continue, although this game itself began from a save.
TEST_F(RoomTest, AReplayStartsAfreshEvenAfterAContinuedGame) {
    resume("main4", {"task1", "task1_show", "obj_hit24..25"});
    walker.play("tap btclose\n expect view end\n tap clm ratemepanel/no playagnbtn2");
    walker.play("expect view start\n expect hidden continue_btn mcGameCong");
}

}  // namespace
}  // namespace vaultmere::test
