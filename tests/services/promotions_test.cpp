// The promotion blocks: signed packages, refetching, rotation and the links that a tap may open.
#include "services/fixture.h"
#include "services/promotions/catalogue.h"

namespace vaultmere::test {
namespace {

using namespace testing;

// Runs the game against a scripted backend and checks which package each promotion block shows,
// what is fetched and which links a tap opens. A block in state 2 shows a downloaded package, and
// one in state 1 its offline card. The fixture serves good packages, and a test then puts damaged
// bytes, a status or other settings in their place before it starts the game. Opening the exit
// panel takes a turn of the rotation, so even a call of exitPanelGame whose result is dropped has
// an effect.
const std::string store = "https://store.example/";

class Promotions : public ServicesTest {
protected:
    Promotions() {
        serveSample("Exit_promo.vpk");
        serveSample("Reward_promo.vpk");
    }

    static std::string tampered(std::string file) {
        // One flipped bit in the middle leaves the length and the beginning as they were, so
        // nothing but a check of the content can notice it.
        file[file.size() / 2] ^= 1;
        return file;
    }

    /// Opens and closes the exit panel; empty if its block is offline.
    std::string exitPanelGame() {
        // The first back key opens the panel and the second closes it, which leaves the page ready
        // for the next call.
        game.back();
        std::string name = game.shown("exit_panel/gameName") ? game.text("exit_panel/gameName") : "";
        game.back();
        return name;
    }

    /// The states of the blocks of the daily gift, the exit panel, the reward box, the level-end panel beside it, and
    /// the level-end panel once the reward has been taken.
    std::vector<int> statesOfAllBlocks() {
        launch(game);
        // The gift is read before anything else, as it does not come a second time.
        std::vector<int> states{game.state("Daily_Gift/promo_mc"), game.state("Daily_Gift/promo_mc1")};
        start(game);
        game.back();
        states.push_back(game.state("exit_panel/promo_mc"));
        game.back();
        open(game, 2);
        solveTinyRoom(game);
        states.insert(states.end(), {game.state("RewardBox/promo_mc"), game.state("RewardBox/promo_mc1"),
                                     game.state("fgameCong/promo_mc")});
        game.tap("RewardBox/clm");
        game.wait(2s);
        start(game);
        open(game, 2);
        solveTinyRoom(game);
        states.push_back(game.state("fgameCong/promo_mc"));
        return states;
    }
};

TEST_F(Promotions, ASignedPackageShowsInEveryBlock) {
    // In order: two gift blocks, the exit panel, two reward blocks, then the level-end panel
    // twice. Its first reading is 1, taken beside the reward box, and its second is 2, after the
    // reward was claimed and the level solved again.
    EXPECT_THAT(statesOfAllBlocks(), ElementsAre(2, 2, 2, 2, 2, 1, 2)) << "the reward box has the one card first";
    // Three starts of the game share one download.
    EXPECT_THAT(backend.requests(".*/Exit_promo.vpk"), SizeIs(1));
    game.back();
    EXPECT_TRUE(game.shown("exit_panel/Gplay_btn") && game.shown("fgameCong/gameName"));
}

TEST_F(Promotions, ATamperedOrUnsignedPackageShowsInNoneAndIsAskedForAgain) {
    constexpr std::size_t signatureLength = 64;
    backend.put("Exit_promo.vpk", tampered(sample("Exit_promo.vpk")));
    // The signature stands at the front of the file, so cutting off the first 64 bytes leaves the
    // same package without one. The two files thus fail in different ways.
    backend.put("Reward_promo.vpk", sample("Reward_promo.vpk").substr(signatureLength));
    EXPECT_THAT(statesOfAllBlocks(), Each(1));
    // Neither the bytes nor the version may be kept. A saved version would make the package count
    // as present, and the good file served next would not be asked for.
    EXPECT_FALSE(game.read("Exit_promo.vpk") || game.saved().contains("ExitPromotion_version"));

    serveSample("Exit_promo.vpk");
    start(game);
    EXPECT_EQ(exitPanelGame(), "The Last Lantern");
}

TEST_F(Promotions, AMissingOrDamagedFileIsFetchedAgainAndA404TriesTheFallback) {
    // Only the main path answers 404, so the fallback path can still deliver the file.
    backend.answer("/promotions/android/Exit_promo.vpk", 404);
    // The state claims a version whose file is not on the device, so the version alone must not
    // stop the fetch.
    start(game, {{"ExitPromotion_version", 2}});
    EXPECT_NE(exitPanelGame(), "");
    game.write("Exit_promo.vpk", tampered(sample("Exit_promo.vpk")));
    start(game);
    EXPECT_NE(exitPanelGame(), "");
    // One request for the missing file and one for the damaged one, each after the 404 of the main
    // path.
    EXPECT_THAT(backend.requests("/fallback/.*/Exit_promo.vpk"), SizeIs(2));

    // An unreadable list takes the block offline, although a good package is on the device by now.
    backend.put("Exitpromotion.xml", "<broken");
    start(game);
    EXPECT_EQ(exitPanelGame(), "");
}

TEST_F(Promotions, ShowingsRotateFromCountersThatAreWrappedIntoRange) {
    start(game);  // The daily gift, which comes once, would take a turn.
    // All three counters are set to odd values, one of them negative. They must be wrapped before
    // they pick an entry, and the showings then run on from there in a fixed order.
    start(game, {{"promocategory", 6}, {"Recomanded_promo_count", -4}, {"Trending_promo_count", 99}});
    for (const char* name :
         {"Frostlatch Cabin", "The Thirteenth Chime", "Midnight Sleeper", "The Last Lantern", "Sands of Amarkhet"}) {
        EXPECT_EQ(exitPanelGame(), name);
    }
    // Opening the panel once more takes the sixth turn, after the five names above. The link and
    // the reported name must both belong to that one game.
    game.back();
    game.tap("exit_panel/exit_promo");
    EXPECT_THAT(game.events("link", "url"), ElementsAre("https://store.example/game?id=temple"));
    EXPECT_EQ(logged(game, "EXIT_PROMO").at(0)["level_name"], "The Drowned Temple");
}

TEST_F(Promotions, TheTitleButtonsOpenTheirStorePagesOnlyAfterAYes) {
    const std::vector<std::string> buttons{"gameA", "gameB", "gameC"};
    for (const std::string& button : buttons) game.settings["services"]["promotions"][button] = store + button;
    game.settings["store"]["makerPage"] = store + "all";
    start(game);
    for (const char* answer : {"promoyes/no", "promoyes/yes"}) {
        // In the second round this proves that the four answers of no opened nothing.
        EXPECT_THAT(game.events("link"), IsEmpty());
        for (const char* button : {"gameA", "gameB", "gameC", "moregames_mc"}) {
            game.tap(button);
            game.tap(answer);
        }
    }
    EXPECT_THAT(game.events("link", "url"),
                ElementsAre(store + "gameA", store + "gameB", store + "gameC", store + "all"));
    // The button moregames_mc was tapped once in each round, and the tap is reported before the
    // answer is known. The three game buttons add nothing under this name.
    ASSERT_THAT(logged(game, "MORE_GAMES"), SizeIs(2)) << "whatever the answer";
    EXPECT_EQ(logged(game, "MORE_GAMES")[0]["item_id"], "Title_Page");
}

TEST_F(Promotions, OfflineBlocksOpenTheirFixedGamesAndOnlyTheRewardBlockReportsIt) {
    game.settings["backend"] = "";
    // The two blocks get different links, so the order of the opened addresses tells which tap
    // opened which.
    game.settings["services"]["promotions"]["exitOffline"]["link"] = store + "exit";
    game.settings["services"]["promotions"]["rewardOffline"]["link"] = store + "reward";
    start(game);
    game.back();
    game.tap("exit_panel/Gplay_btn");
    game.back();
    open(game, 2);
    solveTinyRoom(game);
    game.tap("RewardBox/promo_mc1/Gplay_btn");
    EXPECT_THAT(game.events("link", "url"), ElementsAre(store + "exit", store + "reward"));
    ASSERT_THAT(logged(game, "OFFLINE_PROMO"), SizeIs(1));
    EXPECT_EQ(logged(game, "OFFLINE_PROMO")[0]["level_name"], "Hollowfen");
}

TEST_F(Promotions, ATapIsReportedUnderThePanelThatShowedThePackageLast) {
    launch(game);
    game.tap("Daily_Gift/promo_mc1/exit_promo");
    EXPECT_THAT(logged(game, "DAILYREWARD_PROMO"), SizeIs(1));

    // Hidden directly, so that the panels below can be reached.
    game.clip("Daily_Gift").hide();
    // Called for its effect: the exit panel now shows its package later than the gift did.
    exitPanelGame();
    open(game, 2);
    solveTinyRoom(game);
    game.clearEvents();
    game.tap("RewardBox/promo_mc1/exit_promo");
    game.tap("RewardBox/promo_mc/exit_promo");
    // The second tap lands in the reward box but is reported as CONG_PROMO, because the level-end
    // panel showed that package after the box did. The event still carries the name that the
    // tapped block displays.
    ASSERT_THAT(game.events("analytics", "name"), ElementsAre("LEVELENDREWARD_PROMO", "CONG_PROMO"));
    EXPECT_EQ(logged(game, "CONG_PROMO")[0]["level_name"], game.text("RewardBox/promo_mc/gameName"));
}

TEST_F(Promotions, OnlyWebAndStoreLinksMayBeOpened) {
    for (const char* link : {"https://a.example/?b=c", "market://details?id=a"})
        EXPECT_TRUE(services::isWebOrStoreLink(link));
    // The whole link has to match: a character before the scheme, a space inside or a line break
    // at the end is enough to refuse it.
    for (const char* link : {"", "file:///etc/passwd", "mailto:a@b", "-https://a", "https://a b", "https://a\n"}) {
        EXPECT_FALSE(services::isWebOrStoreLink(link)) << link;
    }
}

TEST_F(Promotions, TheSocialPopupFollowsASeventhLevelUntilAllPagesAreOpened) {
    // The small test room takes the place of level 7, so that solveTinyRoom can finish it.
    game.bundle("Game7.vpk", TINY_ROOM);
    for (const bool due : {true, false}) {
        // Two of the pages count as opened, which leaves the one behind twitBtn. The first round
        // opens it, so in the second round the popup is no longer due.
        start(game, {{"socA", true}, {"socC", true}});
        open(game, 7);
        solveTinyRoom(game);
        ASSERT_EQ(game.shown("socialPopUps"), due);
        if (!due) break;
        // The reward box may lie over the popup, and then it has to be claimed before the button
        // can be reached.
        if (!game.touchable("socialPopUps/twitBtn")) game.tap("RewardBox/clm");
        game.waitUntil([this] { return game.touchable("socialPopUps/twitBtn"); });
        game.tap("socialPopUps/twitBtn");
        game.quit();
    }
}

}  // namespace
}  // namespace vaultmere::test
