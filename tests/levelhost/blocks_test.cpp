// The download popup: levels fetched and deleted by the block, and completed levels deleted after a yes.
#include "levelhost/fixture.h"

namespace vaultmere::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Blocks = LevelHostTest;
using Deletion = LevelHostTest;

// The frames of a row's text, counted from 1 as state() reports them. A block that waits for its
// turn shows Downloading as well.
enum Row { Idle = 1, Done, Downloading };

TEST_F(Blocks, ABlockSkipsStoredLevelsAndIsDeletedAsAWhole) {
    // The first block is levels 11 to 20. With 12 and 20 stored, eight are left to fetch, and 17
    // is asked for again at the fallback server after its 404, which makes nine requests. Level 21
    // belongs to the next block and must outlive the deletion.
    serve(11, 20);
    backend.answer("/levels/Game17.vpk", 404);
    for (const int level : {12, 20, 21}) install(level);
    start();
    game.tap("downlolad_btn");
    EXPECT_EQ(game.text("download_popup/txt1"), "2");
    EXPECT_FALSE(game.shown("delete_btn1"));

    game.tap("down_btn1");
    EXPECT_EQ(game.state("down_text1"), Downloading);
    game.wait(1s);
    EXPECT_EQ(game.state("down_text1"), Done);
    EXPECT_THAT(levelRequests(), SizeIs(9)) << "eight levels, one of them twice";

    game.tap("delete_btn1");
    EXPECT_THAT(game.text("level_delete_popup"), testing::HasSubstr("11 to 20"));
    game.tap("level_delete_popup/yes_btn");
    EXPECT_EQ(game.state("down_text1"), Idle);
    EXPECT_EQ(game.text("download_popup/txt1"), "0");
    EXPECT_TRUE(stored(21));
}

TEST_F(Blocks, AFailedBlockLeavesTheQueueToTheNext) {
    serve(11, 20);
    // The third block starts at 41, and only its first six levels are served. The block therefore
    // fails, falls back to Idle and keeps the six that arrived.
    serve(41, 46);
    start();
    game.tap("downlolad_btn");
    game.tap("down_btn3");
    game.tap("down_btn1");
    // The first block was tapped second, so it is still queued behind the third here.
    EXPECT_EQ(game.state("down_text1"), Downloading);
    game.wait(1s);
    EXPECT_EQ(game.state("down_text3"), Idle);
    EXPECT_EQ(game.text("download_popup/txt3"), "6");
    EXPECT_EQ(game.state("down_text1"), Done);
}

TEST_F(Blocks, TheTitlePageDropsWaitingBlocksButNotTheRunningOne) {
    // Level 21, the first of the second block, is served too. Its absence at the end thus shows a
    // dropped block and not a failed download.
    serve(11, 21);
    start();
    game.tap("downlolad_btn");
    for (const char* button : {"down_btn1", "down_btn2", "download_popup/closeBtn", "hme", "downlolad_btn1"}) {
        game.tap(button);
    }
    EXPECT_EQ(game.state("down_text2"), Idle);
    game.wait(1ms);
    EXPECT_TRUE(stored(20));
    EXPECT_FALSE(stored(21));
}

TEST_F(Blocks, NothingIsMarkedOffline) {
    start();
    game.tap("downlolad_btn");
    setOnline(false);
    EXPECT_TRUE(game.shown("download_popup/txtInfo1"));
    game.tap("down_btn2");
    EXPECT_EQ(game.state("down_text2"), Idle);
    setOnline(true);
    EXPECT_FALSE(game.shown("download_popup/txtInfo1"));
    // The tap made offline was not remembered: coming back online starts nothing.
    EXPECT_THAT(levelRequests(), IsEmpty());
}

TEST_F(Deletion, AStoredBadgeDeletesItsLevelAfterAYes) {
    install(11);
    start({{"download_completedArr", {11}}});
    game.tap("d11");
    game.tap("level_delete_popup/no_btn");
    EXPECT_TRUE(stored(11));
    game.tap("d11");
    game.tap("level_delete_popup/yes_btn");
    EXPECT_FALSE(stored(11));
    EXPECT_EQ(game.state("d11"), 1);
    EXPECT_THAT(game.saved()["download_completedArr"], IsEmpty());
}

TEST_F(Deletion, ACompletionDeletesTheOtherCompletedLevelsIfThePlayerWantsThat) {
    for (const int level : {11, 13, 14, 15}) install(level);
    // Level 11 counts as completed from the start, but the setting is off, so completing 13
    // deletes nothing.
    start({{"completed_levels_delete", false}, {"DeleteCheckArray", {11}}});
    complete(13);
    EXPECT_TRUE(stored(11));

    // The check box turns the setting on. Completing 15 then deletes 11 and 13, while 14 stays
    // because it was never completed and 15 because it was completed just now.
    for (const char* button : {"downlolad_btn", "download_popup/chk_box", "download_popup/closeBtn"}) game.tap(button);
    complete(15);
    EXPECT_FALSE(stored(11) || stored(13));
    EXPECT_TRUE(stored(14) && stored(15));
}

}  // namespace
}  // namespace vaultmere::test
