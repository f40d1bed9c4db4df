// The new-game popup: in which launches it comes, how often, and what it may promote.
#include "services/fixture.h"

namespace vaultmere::test {
namespace {

using namespace testing;

// Puts the game into a chosen launch, leaves a level through its exit panel and looks whether the
// clip NG is up. The constructor serves the promotion list and its package, and changeList swaps
// one text in that list between launches. What the player answered stays in the saved state from
// one launch to the next, so within a test the order of the showsInLaunch calls is part of the
// scenario.
class NewGame : public ServicesTest {
protected:
    NewGame() {
        serveSample("newGamePromotion.xml");
        serveSample("newGamepromotionsize1new.vpk");
    }

    void changeList(const std::string& from, const std::string& to) {
        // Each call starts from the sample again, so an earlier change is undone. A text that the
        // sample lacks makes find return npos, and replace then throws instead of leaving the list
        // unchanged.
        std::string list = sample("newGamePromotion.xml");
        backend.put("newGamePromotion.xml", list.replace(list.find(from), from.size(), to));
    }

    /// Leaves a level through the exit panel in that launch.
    bool showsInLaunch(int launch, Json saved = Json::object()) {
        if (game.running()) game.quit();
        // The launch itself counts the number up, so the state holds one less: for launch 5 it
        // says 4.
        saved["SessionNumber"] = launch - 1;
        start(game, saved);
        open(game, 2);
        game.back();
        game.tap("exit_btn");
        game.wait(2s);
        return game.shown("NG");
    }
};

TEST_F(NewGame, ComesFromTheThirdLaunchAndBackOnlyInTheLaunchThatWasPromised) {
    EXPECT_FALSE(showsInLaunch(2));
    ASSERT_TRUE(showsInLaunch(5));
    game.tap("remind_mc");
    EXPECT_TRUE(game.shown("exm"));
    EXPECT_FALSE(showsInLaunch(7));
    // Launch 9 is tried before 8 to show that the reminder given in launch 5 is for launch 5 + 3 =
    // 8 exactly, not for every launch from there on.
    EXPECT_FALSE(showsInLaunch(9));
    ASSERT_TRUE(showsInLaunch(8));
    game.tap("NG/newReleaseButton");
    EXPECT_THAT(game.events("link", "url"), ElementsAre("https://store.example/game?id=tree&Vaultmere_Mystery"));
    // Three launches after the second showing, but this time the link was opened instead of a
    // reminder being asked for.
    EXPECT_FALSE(showsInLaunch(11));

    std::vector<std::string> texts;
    for (const Json& event : logged(game, "TITLE_MOREGAMES")) texts.push_back(event["item_id"]);
    EXPECT_THAT(texts,
                ElementsAre("Hollowfen 5DAY promotionshow", "sucess", "Hollowfen 5DAY remind_later 1",
                            "Hollowfen 8DAY promotionshow", "sucess", "Hollowfen 8DAY  installed remindme1 time"));
    // Two showings over six launches cost one download.
    EXPECT_THAT(backend.requests(".*/newGamepromotionsize1new.vpk"), SizeIs(1));
}

TEST_F(NewGame, AnAnswerIsKeptThoughTheGameIsKilledASecondLater) {
    for (const auto& [answer, key] : {std::pair("remind_mc", "remindLater"), {"dont_mc", "dont_showN"}}) {
        SCOPED_TRACE(answer);
        // The three keys are reset, or the first round's answer would still hold in the second.
        ASSERT_TRUE(showsInLaunch(5, {{"promoshowed", 0}, {"remindLater", false}, {"dont_showN", false}}));
        game.tap(answer);
        game.wait(1s);
        // Killed rather than quit, so the file holds just what was written within the second after
        // the tap.
        game.kill();
        EXPECT_EQ(game.readJson(stateFile)[key], true);
    }
}

TEST_F(NewGame, TheFifthShowingIsTheLastUntilTheChangeIdGrows) {
    // Four showings are on record for change id 1, so this is the fifth. Launch 6 would be the
    // next turn by the three-launch step, and launch 7 shows again because the list then carries
    // id 2.
    ASSERT_TRUE(showsInLaunch(3, {{"remind_me", 4}, {"ChangeIdNewCheck", "1"}}));
    game.tap("close_mc");
    EXPECT_FALSE(showsInLaunch(6));
    changeList(R"(ChangeId id="1")", R"(ChangeId id="2")");
    EXPECT_TRUE(showsInLaunch(7));
}

TEST_F(NewGame, NeitherThisGameNorAnUnsafeLinkIsPromoted) {
    changeList("example.hollowfen", "com.Kestrow.vaultmere3");
    EXPECT_FALSE(showsInLaunch(3));
    // This also brings the other game's name back, since changeList begins with the sample. The
    // popup therefore shows in launch 4, and only its link is refused.
    changeList("https://", "file://");
    ASSERT_TRUE(showsInLaunch(4));
    game.tap("NG/newReleaseButton");
    EXPECT_THAT(game.events("link"), IsEmpty());
}

}  // namespace
}  // namespace vaultmere::test
