// The calls that lead from the shell's screens into the other subsystems.
#include <gmock/gmock.h>

#include "shell/returning_player.h"
#include "support/test_backend.h"
#include "support/walker.h"

namespace vaultmere::test {
namespace {

TEST(Wiring, EachButtonOpensItsPanel) {
    // Each road is a row of taps and the clip they must bring up: "set_mc", then "leader_mc",
    // leads to "loginpopup".
    const std::vector<std::pair<std::vector<const char*>, const char*>> roads{
        {{"earncoin_mc"}, "mcEarnCoins"},
        {{"earncoin_mc2", "inviteshare"}, "Invitepopup"},
        {{"spwheel"}, "spinmc"},
        {{"moregames_mc"}, "promoyes"},
        {{"gameB"}, "promoyes"},
        {{"downlolad_btn1"}, "download_popup"},
        {{"set_mc", "leader_mc"}, "loginpopup"},
        {{"set_mc", "LoadcloudSave"}, "loginpopup"},
        {{"play_mc", "settingmc"}, "settMC"},
        {{"play_mc", "Credit"}, "Credit_popup"},
        {{"play_mc", "support"}, "mailpop"},
    };
    ReturningPlayer game;
    for (const auto& road : roads) {
        // Launching again ends the running game, so a panel opened by one road cannot cover the
        // buttons of the next.
        game.launchToTitle();
        for (const char* button : road.first) game.tap(button);
        EXPECT_TRUE(game.shown(road.second)) << road.second;
    }
}

TEST(Wiring, TheDailyGiftFollowsTheFirstRunChoiceByASecond) {
    Game game;
    game.launchToTitle();
    game.wait(5s);
    game.tap("beginer");
    // The two waits pin the delay: nothing yet after 999 ms, the gift at 1000 ms.
    game.wait(999ms);
    EXPECT_FALSE(game.shown("Daily_Gift"));
    game.wait(1ms);
    EXPECT_TRUE(game.shown("Daily_Gift"));
}

TEST(Wiring, OnlyTheFirstLaunchReportsTheInstallation) {
    const TestBackend backend;
    ReturningPlayer game;
    // Must come before the launch, which is when the settings are read.
    game.settings["backend"] = backend.address();
    // Both launches use one Game and so one storage folder, where the second finds what the first
    // left.
    for (int launch = 0; launch < 2; ++launch) {
        game.launchToTitle();
        game.wait(1s);
        game.quit();
    }
    EXPECT_EQ(backend.requests(".*install.*").size(), 1);
    // Two of each of these prove that the second launch did reach the backend, so the single
    // installation above is no accident.
    EXPECT_EQ(backend.requests(".*login.*").size(), 2);
    EXPECT_EQ(backend.requests(".*LevelVersionCheck.xml").size(), 2);
    EXPECT_EQ(backend.requests(".*OnlineReleaseLevel.xml").size(), 2);
}

TEST(Wiring, ALanguageChosenInsideALevelReturnsToTheSameView) {
    Game game;
    Walker(game, 1).continueFrom({{"progress", 1}});
    const std::string view = game.view();
    game.tap("Symbol13copy2_95");
    // Proves that the level has left the screen; otherwise the views compared at the end could
    // match without any return.
    EXPECT_FALSE(game.shown("gameMc"));
    game.tap("l8");
    game.tap("Titlecontinue5");
    EXPECT_EQ(game.clip("gameMc").locale(), "ja");
    EXPECT_EQ(game.view(), view);
}

}  // namespace
}  // namespace vaultmere::test
