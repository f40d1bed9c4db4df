// Buying hints, the walkthrough and the highlight in level 1.
#include "economy/player.h"
#include "support/test_backend.h"

namespace vaultmere::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The balance is exactly the price, so 5 - 5 leaves 0 and a second charge could not be met. After
// the kill, a tap that asked for payment again would bring up mcHint11Puzzle.
TEST(Hint, CostsFiveOnceAndStaysPaidAfterAKill) {
    Game game;
    install(game, {{"tcoin", 5}});
    startLevel(game);
    game.tap("hint_btn");
    // Read from the save file straight after the tap, with no wait: the payment has to be written
    // before the game can be killed.
    EXPECT_EQ(onDisk(game, "tcoin"), 0);
    EXPECT_EQ(onDisk(game, "SpentCount")[1], 5);
    EXPECT_EQ(onDisk(game, "SarrShownHint"), Json::array()) << "a key that is kept, though nothing is added to it";

    game.kill();
    startLevel(game);
    game.tap("hint_btn");
    EXPECT_FALSE(game.shown("mcHint11Puzzle"));
    EXPECT_EQ(coins(game), 0);
    EXPECT_EQ(game.saved()["SpentCount"][1], 5);
}

// Four coins are one short. Closing the panel costs nothing, the video brings 4 + 5 = 9, and the
// hint then takes its five and leaves 4.
TEST(Hint, WithTooFewCoinsOffersAVideoThatPaysAtOnce) {
    Game game(withAdverts());
    install(game, {{"tcoin", 4}});
    startLevel(game);
    game.tap("hint_btn");
    EXPECT_EQ(game.text("mcHint11Puzzle/txtCoins"), "4");
    EXPECT_FALSE(game.touchable("hint_btn"));
    game.tap("mcHint11Puzzle/btnClose");
    EXPECT_EQ(coins(game), 4);

    game.tap("hint_btn");
    game.tap("btnConfirm_ADS");
    sitThroughAdvert(game);
    EXPECT_EQ(onDisk(game, "tcoin"), 9);
    EXPECT_EQ(game.text("earnbtn1/txtCoins"), "9");
    game.tap("hint_btn");
    EXPECT_EQ(coins(game), 4);
}

// A hint costs five coins: the panel stays while the player has fewer, and goes as the earn panel closes on just
// enough or more. The seed decides where the prize wheel stops.
TEST(Hint, PanelGoesWhenTheEarnPanelClosesWithJustEnoughCoins) {
    struct Case {
        std::uint32_t seed;
        bool spun;
        int coins;
    };
    // Without a spin the balance is 0 and the panel stays; seed 6 wins 5, which is just the price,
    // and seed 2 wins 15.
    for (const auto [seed, spun, prize] : {Case{1, false, 0}, Case{6, true, 5}, Case{2, true, 15}}) {
        SCOPED_TRACE(prize);
        Game game(withAdverts());
        game.seed = seed;
        install(game, {{"tcoin", 0}});
        startLevel(game);
        game.tap("hint_btn");
        game.tap("mcHint11Puzzle/btnConfirm");
        if (spun) {
            game.tap("mcEarnCoins/spwheel");
            game.tap("spinner");
            game.wait(4s);
            game.tap("sbtnClose");
        }
        // Checks the premise first: if a seed came to give another prize, the panel check below
        // would test a different case.
        ASSERT_EQ(coins(game), prize);
        game.tap("mcEarnCoins/btnClose");
        EXPECT_EQ(game.shown("mcHint11Puzzle"), !spun);
    }
}

// Closes the earn panel once with nothing earned, then comes back to it and spins. No seed is
// chosen, because the smallest prize, 5, already pays for a hint.
TEST(Hint, PanelGoesWhenTheEarnPanelClosesWithEnoughCoins) {
    Game game(withAdverts());
    install(game, {{"tcoin", 0}});
    startLevel(game);
    game.tap("hint_btn");
    game.tap("mcHint11Puzzle/btnConfirm");
    game.tap("mcEarnCoins/btnClose");
    game.tap("mcHint11Puzzle/btnConfirm1");
    game.tap("mcEarnCoins/spwheel");
    game.tap("spinner");
    game.wait(4s);
    game.tap("sbtnClose");
    game.tap("mcEarnCoins/btnClose");
    EXPECT_FALSE(game.shown("mcHint11Puzzle"));
    EXPECT_THAT(game.saved()["ZSarrShownHint"], IsEmpty());
}

TEST(Hint, IsCountedInADamagedList) {
    // The hint is counted at index 1, where these lists have no entry, text or a negative number.
    // Each must end at 5, so -9 is dropped: adding to it would give -4.
    for (const Json& damaged : {Json::array(), Json::array({""}), Json::array({"", "x"}), Json::array({"", -9})}) {
        Game game;
        install(game, {{"SpentCount", damaged}});
        startLevel(game);
        game.tap("hint_btn");
        EXPECT_EQ(game.saved()["SpentCount"][1], 5) << damaged;
    }
}

TEST(Walkthrough, IsBoughtOnceAndOpensAgainWithoutCoins) {
    const TestBackend backend;
    Game game(Json{{"backend", backend.address()}});
    // A gift time this far ahead keeps the daily gift from falling due, so its panel and coins
    // stay out of the test.
    install(game, {{"tcoin", 25}, {"gift_opened_server_Time", 1e12}});
    startLevel(game);
    game.tap("walk_btn");
    EXPECT_EQ(game.text("mcWalkthrough/num"), "25");
    game.tap("mcWalkthrough/btnConfirm");
    EXPECT_EQ(onDisk(game, "tcoin"), 0);

    game.kill();
    startLevel(game);
    game.tap("walk_btn");
    // Once bought, the panel offers btnConfirm2 in place of btnConfirm. The balance is 0, so a
    // second charge could not be met.
    game.tap("btnConfirm2");
    const std::string link = backend.address() + "/walkthrough/1";
    EXPECT_THAT(game.events("link", "url"), ElementsAre(link, link));
    EXPECT_EQ(coins(game), 0);
}

// A beginner's tap opens the first configured video directly, without the panel, and leaves the 50
// coins alone. In the second game the older key in the save counts as a purchase, so the panel
// offers btnConfirm2.
TEST(Walkthrough, IsFreeForABeginnerAndForAnOlderPurchase) {
    Game game(Json{{"economy", {{"walkthroughVideos", {"http://127.0.0.1/first"}}}}});
    install(game, {{"Expert_var", false}});
    startLevel(game);
    game.tap("walk_btn");
    EXPECT_FALSE(game.shown("mcWalkthrough"));
    EXPECT_THAT(game.events("link", "url"), ElementsAre("http://127.0.0.1/first"));
    EXPECT_EQ(coins(game), 50);

    Game older;
    install(older, {{"isWalkthroughEnabled_level_id_1", true}});
    startLevel(older);
    older.tap("walk_btn");
    EXPECT_TRUE(older.touchable("btnConfirm2"));
}

TEST(Highlight, IsBoughtOnceAndThenSwitchedForFree) {
    Game game;
    install(game, {{"tcoin", 25}});
    startLevel(game);
    EXPECT_TRUE(game.shown("Glow_btn/gtxt"));
    game.tap("Glow_btn");
    game.tap("GliterMC/btnConfirm");
    EXPECT_TRUE(game.shown("glitterpopup"));
    EXPECT_EQ(onDisk(game, "tcoin"), 0);
    game.wait(3s);
    EXPECT_FALSE(game.shown("glitterpopup"));

    game.kill();
    startLevel(game);
    game.tap("Glow_btn");
    game.tap("btnConfirm3");
    // Switching off empties the list but keeps the purchase: the price tag stays hidden, and
    // switching on again puts 1 back with a balance of 0.
    EXPECT_THAT(onDisk(game, "arrGliterEnabled"), IsEmpty());
    EXPECT_FALSE(game.shown("Glow_btn/gtxt"));
    game.tap("Glow_btn");
    game.tap("GliterMC/btnConfirm");
    EXPECT_THAT(onDisk(game, "arrGliterEnabled"), ElementsAre(1));
    EXPECT_EQ(coins(game), 0);
}

TEST(Highlight, IsFreeAndOnInTheFirstLevelEver) {
    Game game;
    // Overrides install, whose player has used up the free highlight. Here it is already on at the
    // start, so the first panel offers btnConfirm3 to switch it off.
    install(game, {{"initialGliter_show", false}, {"freeGlow", 0}});
    startLevel(game);
    game.tap("Glow_btn");
    game.tap("btnConfirm3");
    game.tap("Glow_btn");
    game.tap("GliterMC/btnConfirm");
    EXPECT_EQ(coins(game), 50);
}

TEST(Helps, ThePlayBarShowsThePricesThatThePanelsAsk) {
    const auto priceTags = [](Game& game) {
        return std::vector<std::string>{game.text("hint_btn/jk/txt"), game.text("walk_btn/jk/txt"),
                                        game.text("Glow_btn/gtxt/txt")};
    };
    Json completed;
    // Levels 2 to 16 make 15 completed ones, the lowest count at which the walkthrough rises from
    // 25 to 30.
    for (int level = 2; level <= 16; ++level) completed[core::levelName(level)] = true;
    Game expert;
    install(expert, {{"completed", completed}});
    startLevel(expert);
    EXPECT_THAT(priceTags(expert), ElementsAre("5", "30", "25"));
    expert.tap("walk_btn");
    EXPECT_EQ(expert.text("mcWalkthrough/num"), "30");

    Game beginner;
    install(beginner, {{"Expert_var", false}});
    startLevel(beginner);
    EXPECT_THAT(priceTags(beginner), ElementsAre("5", "0", "25"));
}

TEST(Helps, WithTooFewCoinsLeadToTheEarnPanel) {
    Game game;
    install(game, {{"tcoin", 24}});
    startLevel(game);
    game.tap("Glow_btn");
    game.tap("mcEarnCoins/btnClose");
    game.tap("walk_btn");
    game.tap("mcWalkthrough/btnConfirm1");
    EXPECT_TRUE(game.touchable("mcWatchVideo"));
    EXPECT_EQ(coins(game), 24);
}

// Each panel opens with 25 coins, just enough. The hint then takes 5, so a confirm that relied on
// the earlier comparison would end at 20 - 25 = -5; it must refuse and leave 20.
TEST(Helps, CompareTheBalanceAgainAtConfirm) {
    struct Case {
        const char* button;
        const char* panel;
        const char* tooFew;
    };
    for (const Case& help : {Case{"walk_btn", "mcWalkthrough", "mcWalkthrough/btnConfirm1"},
                             Case{"Glow_btn", "GliterMC", "mcWatchVideo"}}) {
        Game game;
        install(game, {{"tcoin", 25}});
        startLevel(game);
        game.tap(help.button);
        // No finger can spend coins under the panel, so the test reaches through it.
        stage::Clip& panel = game.clip(help.panel);
        // With its input off the panel lets the tap through to the hint button; it is turned on
        // again so that its own confirm button can be tapped.
        panel.setInput(false);
        game.tap("hint_btn");
        panel.setInput(true);

        game.tap(help.panel + std::string("/btnConfirm"));
        EXPECT_EQ(coins(game), 20);
        EXPECT_TRUE(game.touchable(help.tooFew));
    }
}

}  // namespace
}  // namespace vaultmere::test
