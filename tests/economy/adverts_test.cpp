// Consent, the three kinds of advert, and the pause that they share with the life cycle.
#include "economy/player.h"

namespace vaultmere::test {
namespace {

using testing::IsEmpty;

Json withConsent(const Json& behaviour) {
    Json settings = withAdverts();
    settings["standins"]["consent"]["status"] = "required";
    // The behaviour is laid over the defaults: a case with its own "status" replaces "required",
    // while one such as "updateFails" keeps it.
    settings["standins"]["consent"].update(behaviour);
    return settings;
}

// The button chooses the tab: earncoin_mc2 opens the one that pays in keys.
void openEarnPanel(Game& game, const char* button = "earncoin_mc") {
    install(game);
    game.launchToTitle();
    game.tap(button);
}

TEST(Consent, ComesBeforeAnyAdvertAndIsRemembered) {
    Game game(withConsent(Json::object()));
    install(game);
    game.launchToTitle();
    // Long enough for an advert to load if the unanswered form did not hold it back. The form also
    // keeps the title's play button out of reach.
    game.wait(10s);
    EXPECT_THAT(game.events("advert"), IsEmpty());
    EXPECT_FALSE(game.touchable("play_mc"));

    game.tap("consentForm/accept");
    game.tap("set_mc");
    game.tap("settMC/test_btn");
    game.wait(1s);
    EXPECT_FALSE(game.shown("consentrtpopup"));
    game.tap("consentForm/decline");
    // One load of each kind after both answers: opening the form again from the settings and
    // declining does not load them a second time.
    for (const char* kind : {"interstitial", "rewarded", "appOpen"}) EXPECT_EQ(advertEvents(game, kind, "load"), 1);

    game.launchToTitle();
    EXPECT_FALSE(game.shown("consentForm"));
    // The count runs over both launches: one load from the first and one from this, now without a
    // form.
    EXPECT_EQ(advertEvents(game, "rewarded", "load"), 2);
}

TEST(Consent, OnlyAFormThatFailsToLoadKeepsAdvertsAway) {
    // The number is how many rewarded adverts should load. Just the last case, where the form
    // itself fails, expects none.
    const std::vector<std::pair<Json, int>> cases{{{{"status", "notRequired"}}, 1},
                                                  {{{"status", "unknown"}}, 1},
                                                  {{{"updateFails", true}}, 1},
                                                  {{{"formAvailable", false}}, 1},
                                                  {{{"formFails", true}}, 0}};
    for (const auto& [behaviour, loads] : cases) {
        Game game(withConsent(behaviour));
        openEarnPanel(game);
        EXPECT_EQ(advertEvents(game, "rewarded", "load"), loads) << behaviour;
        // No form was seen in any of these cases, so nothing may be saved as if one had been.
        EXPECT_FALSE(game.saved().value("consent_showed", false)) << behaviour;
        game.tap("mcWatchVideo");
        EXPECT_EQ(game.shown("houseAdvert"), loads > 0) << behaviour;
        // With no advert to wait for, the tap must not leave the spinner turning.
        EXPECT_FALSE(game.shown("pros1")) << behaviour;
    }
}

TEST(RewardedVideo, PaysTheTabsCurrencyOnce) {
    for (const bool keys : {false, true}) {
        Game game(withAdverts());
        openEarnPanel(game, keys ? "earncoin_mc2" : "earncoin_mc");
        hammer(game, "mcWatchVideo");
        sitThroughAdvert(game);
        hammer(game, "clm1");
        // The player starts with 50 coins and a video pays 5, so a claim counted twice would give
        // 60. On the keys tab the coins stay at 50 and one key is added.
        EXPECT_EQ(onDisk(game, "tcoin"), keys ? 50 : 55);
        EXPECT_EQ(onDisk(game, "NewTotalKeyCount"), keys ? 1 : 0);
        game.wait(2s);
        EXPECT_TRUE(game.touchable("mcWatchVideo"));
        EXPECT_EQ(advertEvents(game, "rewarded", "show"), 1);
        // The title's music has to come back after the advert.
        EXPECT_EQ(game.music(), "bgSnd");
    }
}

TEST(RewardedVideo, ClosedEarlyPaysNothing) {
    Game game(withAdverts());
    openEarnPanel(game);
    game.tap("mcWatchVideo");
    game.wait(4s);
    game.tap("houseAdvert/btnClose");
    // Leaves time for a late reward, which would show in the coins below.
    game.wait(10s);
    EXPECT_TRUE(game.touchable("mcWatchVideo"));
    EXPECT_EQ(coins(game), 50);
}

TEST(RewardedVideo, SpinnerStopsWhenItFails) {
    for (const std::string failure : {"loadFails", "showFails"}) {
        Game game(withAdverts({{failure, true}}));
        openEarnPanel(game);
        game.tap("mcWatchVideo");
        // When loading fails, the spinner appears on the tap and must be gone a second later, with
        // the panel still open. When showing fails, there is no spinner at this point and the
        // panel is gone after that second.
        EXPECT_EQ(game.shown("pros1"), failure == "loadFails");
        game.wait(1s);
        EXPECT_FALSE(game.shown("pros1")) << failure;
        EXPECT_EQ(game.shown("adspanel"), failure == "loadFails");
    }
}

TEST(Interstitial, ComesAfterTenMinutesInALevelAndLeavesTheRoomUsable) {
    Game game(withAdverts());
    install(game);
    startLevel(game);
    game.wait(9min);
    EXPECT_EQ(advertEvents(game, "interstitial", "show"), 0);
    // The notice is due between the ninth and the tenth minute, and the advert follows it.
    game.waitUntil([&] { return game.shown("AdLoadMc"); }, 1min);
    sitThroughAdvert(game);
    EXPECT_TRUE(game.touchable("pausebtn"));
    // Nine more minutes without a second advert show that the count began anew; had it run on from
    // the start of the level, another would be due at once.
    game.wait(9min);
    EXPECT_EQ(advertEvents(game, "interstitial", "show"), 1);
}

TEST(Interstitial, NoticeGoesWhenTheAdvertFailsToShow) {
    Game game(withAdverts({{"showFails", true}}));
    install(game);
    startLevel(game);
    game.wait(9min);
    // Waits for the notice first, so that its absence later means that it went and not that it
    // never came.
    game.waitUntil([&] { return game.shown("AdLoadMc"); }, 1min);
    game.wait(3s);
    EXPECT_FALSE(game.shown("AdLoadMc"));
}

TEST(Interstitial, NoticeGoesThoughTheLevelWasLeftUnderIt) {
    Game game(withAdverts());
    install(game);
    startLevel(game);
    game.wait(9min);
    game.waitUntil([&] { return game.shown("AdLoadMc"); }, 1min);
    game.back();
    game.tap("exit_btn");
    game.wait(3s);
    // The advert may or may not still come once the level has been left; either way the title must
    // be free of the notice.
    if (game.shown("houseAdvert")) sitThroughAdvert(game);
    EXPECT_EQ(game.screen(), "title1");
    EXPECT_FALSE(game.shown("AdLoadMc"));
}

TEST(Interstitial, GreetsEveryLevelButTheFirstEver) {
    Game game(withAdverts());
    // Marks the first level as already loaded, since a player's very first level is spared the
    // advert.
    install(game, {{"initial_level_loaded", true}});
    game.launchToTitle();
    game.tap("play_mc");
    game.waitUntil([&] { return game.touchable("L1"); });
    game.tap("L1");
    sitThroughAdvert(game);
    // The start view can be used once the advert is over.
    EXPECT_TRUE(game.touchable("play_btn"));
}

TEST(AppOpenAdvert, GreetsAReturningPlayerAfterThreeMinutesAway) {
    Game game(withAdverts());
    install(game, {{"SessionNumber", 5}});
    game.launchToTitle();
    sitThroughAdvert(game);
    // A popup may lie over the title after the advert, so it is closed if it is there.
    if (game.shown("popupMc")) game.tap("continu");
    EXPECT_EQ(game.music(), "bgSnd");

    // The limit is inclusive: a millisecond less than three minutes shows nothing, exactly three
    // minutes shows the advert. The shorter absence comes first, as the advert is left open at the
    // end.
    for (const stage::Duration away : {3min - 1ms, 3min + 0ms}) {
        game.pause();
        game.wait(away);
        game.resume();
        EXPECT_EQ(game.shown("houseAdvert"), away == 3min);
    }
}

TEST(Pause, DuringStartUpWritesTheStateAndShowsNoPopup) {
    Game game;
    game.launch();
    game.pause();
    // Read from the disk right after the pause: the 50 starting coins must be written although
    // start-up has not finished.
    EXPECT_EQ(onDisk(game, "tcoin"), 50);
    game.resume();
    EXPECT_FALSE(game.shown("popupMc"));
}

TEST(Pause, DuringStartUpBringsBackOnlyWhatTheChainHasStarted) {
    Game game(withAdverts());
    install(game);
    game.launch();
    game.waitUntil([&] { return game.music() == "bgSnd"; });  // The step after "declaration", which has no label.
    game.pause();
    game.resume();
    EXPECT_EQ(game.music(), "bgSnd");

    // In a second launch the first app-open advert only loads, and the count rises at the step before "promote".
    for (const std::string step : {"promote", "coremob"}) {
        // Set anew for each step, so that both launches count as the second one.
        install(game, {{"SessionNumber", 1}});
        game.launch();
        game.waitUntil([&] { return game.screen() == step; });
        game.pause();
        // Moves the calendar instead of waiting, because a wait would let start-up run on past the
        // step under test.
        game.setCalendar(game.calendar() + 3min);
        game.resume();
        // The same absence brings the advert at "coremob" but not at "promote", where start-up has
        // not yet got as far as the adverts.
        EXPECT_EQ(game.shown("houseAdvert"), step == "coremob") << step;
    }
}

TEST(Pause, AtTheStartViewLeavesTheLevelPlayable) {
    Game game;
    install(game);
    Walker walker(game, 1);
    walker.enter();
    game.pause();
    game.resume();
    // The popup of the pause is closed with continu before play_btn can start the level. Taking an
    // object then proves that the room responds.
    EXPECT_NO_THROW(walker.play("tap continu play_btn btn btclose object1\nexpect holding score-sheet"));
}

TEST(Pause, ALevelThatIsPausedKilledAndContinuedIsAsItWas) {
    Game game;
    install(game);
    startLevel(game);
    Walker walker(game, 1);
    walker.play("tap zoom3 mc object2");
    game.pause();
    EXPECT_EQ(game.music(), "");
    game.resume();
    // Resuming alone is not enough: the popup covers the room until continu is tapped.
    EXPECT_FALSE(game.touchable("object3"));
    game.tap("continu");
    EXPECT_NE(game.music(), "");

    game.pause();
    // A kill saves nothing, so what comes back below can only have been written by the pause
    // before it.
    game.kill();
    walker.enter();
    walker.play("tap continue_btn");
    // Both the zoomed view and the things held must survive, not merely the level's number.
    EXPECT_NO_THROW(walker.play("expect view zoom3\nexpect holding score-sheet and holding screwdriver"));
}

}  // namespace
}  // namespace vaultmere::test
