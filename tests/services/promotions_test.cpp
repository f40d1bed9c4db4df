#include "services/catalogue.h"
#include "services/fixture.h"

namespace vaultmere::test {
namespace {

using namespace testing;

class Promotions : public ServicesTest {
protected:
    Promotions() {
        serveSample("Exit_promo.vpk");
        serveSample("Reward_promo.vpk");
    }

    static std::string tampered(std::string file) {
        file[file.size() / 2] ^= 1;
        return file;
    }

    /// Opens and closes the exit panel; empty if its block is offline.
    std::string exitPanelGame() {
        game.back();
        std::string name = game.shown("exit_panel/gameName") ? game.text("exit_panel/gameName") : "";
        game.back();
        return name;
    }

    /// The states of the blocks of the daily gift, the exit panel, the reward box and the level-end panel.
    std::vector<int> statesOfAllBlocks() {
        launch(game);
        std::vector<int> states{game.state("Daily_Gift/promo_mc"), game.state("Daily_Gift/promo_mc1")};
        start(game);
        game.back();
        states.push_back(game.state("exit_panel/promo_mc"));
        game.back();
        open(game, 2);
        solveTinyRoom(game);
        states.insert(states.end(), {game.state("RewardBox/promo_mc"), game.state("RewardBox/promo_mc1")});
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
    EXPECT_THAT(statesOfAllBlocks(), Each(2));
    EXPECT_THAT(backend.requests(".*/Exit_promo.vpk"), SizeIs(1));
    game.back();
    EXPECT_TRUE(game.shown("exit_panel/Gplay_btn") && game.shown("fgameCong/gameName"));
}

TEST_F(Promotions, ATamperedOrUnsignedPackageShowsInNoneAndIsAskedForAgain) {
    constexpr std::size_t signatureLength = 64;
    backend.put("Exit_promo.vpk", tampered(sample("Exit_promo.vpk")));
    backend.put("Reward_promo.vpk", sample("Reward_promo.vpk").substr(signatureLength));
    EXPECT_THAT(statesOfAllBlocks(), Each(1));
    EXPECT_FALSE(game.read("Exit_promo.vpk") || game.saved().contains("ExitPromotion_version"));

    serveSample("Exit_promo.vpk");
    start(game);
    EXPECT_EQ(exitPanelGame(), "The Last Lantern");
}

TEST_F(Promotions, AMissingOrDamagedFileIsFetchedAgainAndA404TriesTheFallback) {
    backend.answer("/promotions/android/Exit_promo.vpk", 404);
    start(game, {{"ExitPromotion_version", 2}});
    EXPECT_NE(exitPanelGame(), "");
    game.write("Exit_promo.vpk", tampered(sample("Exit_promo.vpk")));
    start(game);
    EXPECT_NE(exitPanelGame(), "");
    EXPECT_THAT(backend.requests("/fallback/.*/Exit_promo.vpk"), SizeIs(2));

    backend.put("Exitpromotion.xml", "<broken");
    start(game);
    EXPECT_EQ(exitPanelGame(), "");
}

TEST_F(Promotions, ShowingsRotateFromCountersThatAreWrappedIntoRange) {
    start(game);  // The daily gift, which comes once, would take a turn.
    start(game, {{"promocategory", 6}, {"Recomanded_promo_count", -4}, {"Trending_promo_count", 99}});
    for (const char* name :
         {"Frostlatch Cabin", "The Thirteenth Chime", "Midnight Sleeper", "The Last Lantern", "Sands of Amarkhet"}) {
        EXPECT_EQ(exitPanelGame(), name);
    }
    game.back();
    game.tap("exit_panel/exit_promo");
    EXPECT_THAT(game.events("link", "url"), ElementsAre("https://store.example/game?id=temple"));
    EXPECT_EQ(logged(game, "EXIT_PROMO").at(0)["level_name"], "The Drowned Temple");
}

TEST_F(Promotions, OnlyWebAndStoreLinksMayBeOpened) {
    for (const char* link : {"https://a.example/?b=c", "market://details?id=a"})
        EXPECT_TRUE(services::isWebOrStoreLink(link));
    for (const char* link : {"", "file:///etc/passwd", "mailto:a@b", "-https://a", "https://a b", "https://a\n"}) {
        EXPECT_FALSE(services::isWebOrStoreLink(link)) << link;
    }
}

TEST_F(Promotions, TheSocialPopupFollowsASeventhLevelUntilAllPagesAreOpened) {
    game.bundle("Game7.vpk", TINY_ROOM);
    for (const bool due : {true, false}) {
        start(game, {{"socA", true}, {"socC", true}});
        open(game, 7);
        solveTinyRoom(game);
        ASSERT_EQ(game.shown("socialPopUps"), due);
        if (!due) break;
        if (!game.touchable("socialPopUps/twitBtn")) game.tap("RewardBox/clm");
        game.waitUntil([this] { return game.touchable("socialPopUps/twitBtn"); });
        game.tap("socialPopUps/twitBtn");
        game.quit();
    }
}

}  // namespace
}  // namespace vaultmere::test
