// The exit panel, outside a level and inside one.
#include "services/fixture.h"

namespace vaultmere::test {
namespace {

using namespace testing;

using ExitPanel = ServicesTest;

TEST_F(ExitPanel, OutsideALevelExitClosesTheGame) {
    // Tried from the title page and from the level select, which must behave alike.
    for (const bool onLevelSelect : {false, true}) {
        start(game);
        if (onLevelSelect) game.tap("play_mc");
        game.tap("moregames_mc");
        game.back();
        EXPECT_FALSE(game.shown("promoyes"));
        EXPECT_TRUE(game.shown("exit_panel/skp"));
        // Back closes an open panel, and the next one opens it again. Then enter_inside puts it
        // away with the game still running, while exit_btn ends the game.
        game.back();
        EXPECT_FALSE(game.shown("exit_panel"));
        game.back();
        game.tap("enter_inside");
        EXPECT_TRUE(game.running() && !game.shown("exit_panel"));
        game.back();
        game.tap("exit_btn");
        EXPECT_FALSE(game.running());
    }
}

TEST_F(ExitPanel, InsideALevelExitSavesItAndLeadsToTheTitle) {
    start(game);
    open(game, 2);
    game.tap("play_btn");
    game.wait(2s);
    game.back();
    // Inside a level the panel shows skip1 in place of skp.
    EXPECT_TRUE(game.shown("skip1") && !game.shown("skp"));
    game.tap("exit_btn");
    EXPECT_EQ(game.screen(), "title1");
    EXPECT_FALSE(game.readJson("File1to20.conf")["Game2"].empty());
    // The same button does something else now: on the title page it closes the game.
    game.tap("exit_btn");
    EXPECT_FALSE(game.running());
}

}  // namespace
}  // namespace vaultmere::test
