// The level select's pages, and what its tiles show of the player's progress.
#include "levelhost/fixture.h"

namespace vaultmere::test {
namespace {

using LevelSelect = LevelHostTest;

TEST_F(LevelSelect, PagesRunFromTheFirstLevelToTheEndPageAndBack) {
    start();
    EXPECT_EQ(game.readJson("vaultmere3.conf")["IEntered"], true);
    EXPECT_FALSE(game.shown("prevBtn"));
    EXPECT_FALSE(game.shown("GMC"));
    EXPECT_EQ(game.text("L15"), "15");
    // Frame 4 is the badge of a built-in level, and frame 1 that of a level still to be
    // downloaded.
    EXPECT_EQ(game.state("d10"), 4);
    EXPECT_EQ(game.state("d11"), 1);

    turnTo(100);
    EXPECT_TRUE(game.touchable("L91") && game.touchable("L100"));
    EXPECT_FALSE(game.shown("L101"));
    // Level 100 is on the last page with tiles. One step further is the end page, which has no
    // tiles and no way on.
    game.tap("nextBtn");
    EXPECT_TRUE(game.shown("mg"));
    EXPECT_FALSE(game.shown("nextBtn") || game.shown("mcgameSelect") || game.shown("levelTile"));
    game.tap("prevBtn");
    EXPECT_TRUE(game.shown("L100"));
}

TEST_F(LevelSelect, TilesShowWhatThePlayerHasDone) {
    // Level 21 is both entered and completed, and its tile must show completed, frame 3. Level 20
    // is only entered and shows frame 2.
    start({{"isAllreadyEnter_level", {12, 20, 21}}, {"completed", {{"Game3", true}, {"Game21", true}}}});
    EXPECT_EQ(game.state("L3/Mc"), 3);
    EXPECT_EQ(game.state("L12/Mc"), 1) << "the first page never shows a level as entered";
    EXPECT_FALSE(game.shown("news_btn"));
    turnTo(20);
    EXPECT_EQ(game.state("L20/Mc"), 2);
    EXPECT_EQ(game.state("L21/Mc"), 3);
}

TEST_F(LevelSelect, OnlyTheLastLevelsPageOutlivesTheLaunch) {
    install(37);
    start();
    open(37);
    leaveByBackKey();
    EXPECT_TRUE(game.shown("L37/GMC"));

    // Browsing to another page is not remembered. The next launch returns to the page of level 37,
    // the last one opened.
    turnTo(70);
    game.quit();
    start();
    EXPECT_TRUE(game.shown("L37/GMC"));
}

}  // namespace
}  // namespace vaultmere::test
