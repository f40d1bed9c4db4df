// Opening, leaving, continuing and completing a level, with its reward and the way on to the next.
#include "levelhost/fixture.h"

namespace vaultmere::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Playing = LevelHostTest;

TEST_F(Playing, ADownloadedLevelIsPlayedToItsEndAndPaysOnce) {
    serve(11, 12);
    start();
    open(11);
    EXPECT_EQ(game.read(fileOf(11)), tinyRoom());
    solve();
    EXPECT_EQ(game.readJson("vaultmere3.conf")["completed"], Json({{"Game11", true}}));
    // Level 12 was fetched in the background, although only 11 was opened.
    EXPECT_THAT(levelRequests(), ElementsAre("/levels/Game11.vpk", "/levels/Game12.vpk"));
    EXPECT_FALSE(game.touchable("mcNext1")) << "the reward box blocks the panel";

    game.tap("RewardBox/clm");
    // A second tap on the claim must not pay again: 50 coins and one reward of 5 make 55.
    game.tap("RewardBox/clm");
    EXPECT_EQ(game.readJson("vaultmere3.conf")["tcoin"], 55);
    clearPanel();
    EXPECT_EQ(game.text("fgameCong/txtCoins"), "55");
    EXPECT_EQ(game.music(), "congg_1");

    game.tap("playagnbtn2");
    solve();
    EXPECT_FALSE(game.shown("RewardBox"));
    EXPECT_EQ(game.saved()["levels_completed_totally"], "1");
    // Each completion adds the level, even a repeated one, whereas the total above counts it once.
    EXPECT_EQ(game.saved()["DeleteCheckArray"], Json({11, 11}));
}

TEST_F(Playing, TheRewardIsATenthOfWhatHintsCost) {
    // The entry at index 1 belongs to level 1. A tenth of 125, rounded down, is 12, and with the
    // usual 5 the total is 17. Completing the level sets the entry back to 0.
    start({{"SpentCount", {"", 125}}});
    open(1);
    solve();
    EXPECT_EQ(game.text("RewardBox/r2"), "12");
    EXPECT_EQ(game.text("RewardBox/r3"), "17");
    EXPECT_EQ(game.saved()["SpentCount"][1], 0);
}

TEST_F(Playing, NextOpensTheFollowingLevelOnItsPage) {
    serve(15, 16);
    start();
    open(15);
    solve();
    clearPanel();
    game.tap("mcNext1");
    game.waitUntil([this] { return game.view() == "start"; });

    const Json saved = game.readJson("vaultmere3.conf");
    EXPECT_EQ(saved["ssnum"], 16);
    EXPECT_EQ(saved["Fframe"], 2);
    // The completed level leaves the list of entered ones as the next joins it. Its room save is
    // emptied too, as the range file shows.
    EXPECT_THAT(saved["isAllreadyEnter_level"], testing::AllOf(Contains(16), testing::Not(Contains(15))));
    EXPECT_EQ(game.readJson("File1to20.conf"), Json({{"Game15", Json::object()}}));
}

TEST_F(Playing, TheLastLevelHasNoRewardAndNoNext) {
    install(100);
    start();
    open(100);
    solve();
    EXPECT_FALSE(game.shown("RewardBox") || game.shown("mcNext1"));
    EXPECT_EQ(game.saved()["levels_completed_totally"], "1");
    // The file was stored beforehand, so any request here would be for a level after the last.
    EXPECT_THAT(levelRequests(), IsEmpty());
}

TEST_F(Playing, ALevelThatWasLeftCanBeContinuedButNotAfterReplay) {
    start();
    open(1);
    game.tap("play_btn");
    game.wait(3s);
    EXPECT_FALSE(game.shown("Homebtn"));
    game.tap("pausebtn");
    game.tap("pauseMc/MC");
    game.tap("MainMeneumc");
    EXPECT_EQ(game.screen(), "gameselection");
    EXPECT_EQ(game.view(), "");

    open(1);
    EXPECT_TRUE(game.shown("continue_btn"));
    solve();
    clearPanel();
    // Replay after a completion starts afresh, so the start view comes without Continue, unlike
    // the visit before it.
    game.tap("playagnbtn2");
    EXPECT_EQ(game.view(), "start");
    EXPECT_FALSE(game.shown("continue_btn"));
}

TEST_F(Playing, LeavingWithoutClaimingKeepsTheRewardForTheNextCompletion) {
    // Keeps the rate-me prompt away, so that only the reward box could show up after leaving.
    start({{"ratemeshowyes", true}});
    open(1);
    solve();
    leaveByBackKey();
    game.wait(1s);
    EXPECT_FALSE(game.shown("RewardBox"));
    EXPECT_EQ(game.music(), "bgSnd");
    complete(1);
    // One reward on top of the 50 coins: the unclaimed one is neither lost nor paid in addition to
    // the new one.
    EXPECT_EQ(game.saved()["tcoin"], 55);
}

TEST_F(Playing, TheRoomWaitsOutOfSightWhileALanguageIsChosen) {
    start();
    open(1);
    game.tap("play_btn");
    game.wait(3s);
    game.tap("Symbol13copy2_95");
    EXPECT_FALSE(game.shown("gameMc"));
    game.tap("Titlecontinue5");
    // The room comes back as it was left, already in play and not at its start view.
    EXPECT_TRUE(game.touchable("zoom1"));
}

TEST_F(Playing, HomeWhileTheVaultDoorTurnsLoadsNothing) {
    start();
    tapTile(1);
    EXPECT_FALSE(game.shown("Homebtn"));
    // Home is hidden at first. By now it can be tapped, but the level has not started, and the
    // missing LEVEL_START event shows that it never does.
    game.wait(1700ms);
    game.tap("Homebtn");
    game.wait(5s);
    EXPECT_EQ(game.screen(), "gameselection");
    EXPECT_THAT(analytics(), testing::Not(Contains("LEVEL_START")));
}

TEST_F(Playing, AnUnreadableLevelShowsTheErrorAndHomeDeletesItsFile) {
    game.write(fileOf(11), "not a package");
    // Level 3 is bundled from the bad file just written for level 11, so the write has to come
    // first.
    game.bundle(fileOf(3), game.folder() / fileOf(11));
    start();
    // A built-in level cannot be fetched again, so its page blames the file and not the connection.
    for (const auto& [level, error, notShown] :
         {std::tuple(3, "txtDamaged", "txtInfo1"), {11, "txtInfo1", "txtDamaged"}}) {
        SCOPED_TRACE(level);
        tapTile(level);
        game.wait(3s);
        // The backend has no file for level 11, so trying again fails for both levels and leads
        // back to the same error.
        game.tap("refresBtn");
        EXPECT_TRUE(game.shown("loadTxt"));
        game.wait(1s);
        EXPECT_TRUE(game.shown(error));
        EXPECT_FALSE(game.shown(notShown));
        game.tap("Homebtn");
        game.wait(1s);
    }
    // Home removed the unreadable download, so the badge offers the level for download again.
    EXPECT_FALSE(stored(11));
    EXPECT_EQ(game.state("d11"), 1);
}

TEST_F(Playing, TheTileAndTheBannerLeadToTheGameThatTheyShow) {
    // Nine banners, of which only the first and last have names. Starting at 9, the second round
    // must wrap round to 1, and a wrong step would give an empty link.
    game.settings["otherGames"] = {{"moreArrN", {"tile1", "tile2"}},
                                   {"newpromarr1", {"banner1", "", "", "", "", "", "", "", "banner9"}}};
    start({{"fpromo1", 9}});
    for (int round = 0; round < 2; ++round) {
        open(1);
        solve();
        clearPanel();
        game.tap("promo1/btn");
        game.tap("m1");
        // Declining must open nothing and leave the tile as it is. Each round therefore gives two
        // links, the banner's and then the tile's, and the tile moves on only between rounds.
        game.tap("promoyes/no");
        game.tap("m1");
        game.tap("promoyes/yes");
        game.tap("CongHome");
    }
    EXPECT_THAT(game.events("link", "url"), ElementsAre("banner9", "tile1", "banner1", "tile2"));
}

}  // namespace
}  // namespace vaultmere::test
