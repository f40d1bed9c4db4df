// Cloud saves and the leaderboard on the game services: signing in, carrying progress, refusing bad copies.
#include "services/cloud_save.h"
#include "services/fixture.h"
#include "support/walker.h"

namespace vaultmere::test {
namespace {

using namespace testing;

class Cloud : public ServicesTest {
protected:
    /// A conflicting copy stands for another device's, which the service keeps until it is merged.
    void setPayload(const std::string& payload, bool conflict = false) {
        // The file is written anew each time, so an earlier payload or conflict mark does not
        // linger.
        Json accounts;
        accounts["Player"]["vaultmere3"]["payload"] = payload;
        if (conflict) accounts["Player"]["vaultmere3"]["conflict"] = true;
        writeShared("saved-games.json", accounts);
    }
    // Null if nothing has been uploaded yet, as a missing account or game reads as null.
    Json savedGame() const { return readShared("saved-games.json")["Player"]["vaultmere3"]; }
    // An entry without a payload gives null. A payload that is not valid JSON makes this throw, so
    // tests with broken copies compare the raw text.
    Json cloudCopy() const { return Json::parse(savedGame().value("payload", "null")); }

    // Asks for the cloud copy from the settings, which must be open already, as signIn leaves
    // them. The wait lets the service answer.
    void checkByHand() {
        game.tap("settMC/LoadcloudSave");
        game.wait(2s);
    }
};

TEST_F(Cloud, WithoutGameServicesNothingSignsInRemindsOrUploads) {
    game.settings["standins"]["gameServices"]["supported"] = false;
    game.bundle("Game4.vpk", TINY_ROOM);  // Every fourth level would bring the reminder to sign in.
    start(game);
    signIn(game);
    checkByHand();
    EXPECT_FALSE(game.shown("loginpopup") || game.shown("RT_POP") || game.shown("switchAcc"));

    // Playing on without the services has to work as usual: the level counts as completed in the
    // saved game, and no event reaches the services.
    start(game);
    open(game, 4);
    solveTinyRoom(game);
    EXPECT_FALSE(game.shown("loginpopup"));
    EXPECT_EQ(game.saved()["completed"]["Game4"], true);
    EXPECT_THAT(game.events("gameServices"), IsEmpty());
}

TEST_F(Cloud, CarriesProgressToAnotherInstallation) {
    start(game);
    signIn(game);
    // Relaunched after the first check, so that level 11 is carried up by an ordinary save.
    start(game);
    open(game, 11);
    solveTinyRoom(game);
    EXPECT_EQ(readShared("leaderboards.json")["completed-levels"]["Player"], 1);

    start(game);
    open(game, 1);
    Walker(game, 1).play("tap play_btn btn btclose object1 object4");
    game.back();
    game.tap("exit_btn");
    // Leaving the level saves it and starts an upload; the wait lets that finish before the shared
    // copy is read.
    game.wait(2s);
    const Json halfPlayed = game.readJson("File1to20.conf")["Game1"];
    ASSERT_EQ(halfPlayed["obj_taken4"], true);
    EXPECT_EQ(savedGame()["description"], "Saved game of Brackwater");

    start(other);
    signIn(other);
    EXPECT_FALSE(other.shown("SYNC_POP")) << "the first adoption is silent";
    // start kills the game and reads its state file again, so what is found now was really stored
    // and not just held in memory.
    start(other);
    EXPECT_EQ(other.saved()["completed"]["Game11"], true);
    EXPECT_EQ(other.readJson("File1to20.conf")["Game1"], halfPlayed);
    open(other, 1);
    // The start view offers to continue, since the adopted copy holds a half-played level 1, in
    // which object4 has been taken.
    Walker(other, 1).play("tap continue_btn\nexpect obj_taken4\nexpect hidden object4");
}

TEST_F(Cloud, ACopyThatIsNoSavedGameChangesNothingAndItsPopupCloses) {
    for (const char* payload :
         {R"({"levels_completed_totally": "9"})", R"({"tcoin": {}, "levels_completed_totally": "9"})",
          R"({"tcoin": 1, "levels_completed_totally": [9]})", "[]", "{broken"}) {
        SCOPED_TRACE(payload);
        setPayload(payload);
        // With CloudCheck1 false the first check meets the bad copy too, before the check by hand
        // does.
        start(game, {{"tcoin", 77}, {"CloudCheck1", false}});
        game.tap("set_mc");
        // The rounds share one installation, so a later one may find the player still signed in
        // and the button gone.
        if (game.shown("gplayLogin")) game.tap("gplayLogin");
        game.wait(2s);
        checkByHand();
        EXPECT_TRUE(game.shown("RT_POP/txt2"));
        game.tap("RT_POP/btnClose");
        EXPECT_EQ(game.saved()["tcoin"], 77);
        EXPECT_EQ(savedGame()["payload"], payload);
    }
}

TEST_F(Cloud, AnEmptyPayloadIsNoCopy) {
    setPayload("");
    start(game, {{"tcoin", 77}, {"CloudCheck1", true}});
    signIn(game);
    checkByHand();
    // The local progress was uploaded over the empty payload, with no choice asked for.
    EXPECT_EQ(cloudCopy()["tcoin"], 77);
    EXPECT_TRUE(game.touchable("RT_POP/btnClose"));
}

TEST_F(Cloud, TheChooserCarriesOutOnlyTheConfirmedChoice) {
    setPayload(R"({"tcoin": 300, "levels_completed_totally": "5", "NewTotalKeyCount": 4})");
    start(game, {{"tcoin", 77}, {"CloudCheck1", true}});
    signIn(game);
    checkByHand();
    // The texts read 5 levels and 4 keys from the cloud copy, then 77 local coins, joined to 5477.
    EXPECT_EQ(game.text("lvl_count") + game.text("key_count") + game.text("coin_count_local"), "5477");
    // The cloud copy is chosen but refused at the alert, and then the local one is confirmed. If
    // the refused choice had lingered, the copy would still hold 300.
    game.tap("SYNC_POP/LoadcloudSave");
    game.tap("alert/no");
    game.tap("LoadlocalSave");
    game.tap("alert/yes");
    game.wait(1s);
    EXPECT_EQ(cloudCopy()["tcoin"], 77);

    // A copy needs its tcoin, but may lack levels and keys; these then show as 0 and not as the 5
    // and 4 of the chooser's last opening.
    setPayload(R"({"tcoin": 200})");
    checkByHand();
    EXPECT_EQ(game.text("lvl_count"), "0") << "nothing is left of the copy before";
    game.tap("SYNC_POP/LoadcloudSave");
    game.tap("alert/yes");
    EXPECT_EQ(game.readJson(stateFile)["tcoin"], 200);
    // The message slides in within 600 ms and has left the screen again after 2.9 seconds.
    game.wait(600ms);
    EXPECT_TRUE(game.clip("RS_POP").bounds().overlaps(designArea));
    game.wait(2300ms);
    EXPECT_FALSE(game.clip("RS_POP").bounds().overlaps(designArea));
}

TEST(CloudDecision, TheCopyWithMoreLevelsIsAheadAndOnlyTheFirstCheckAdoptsItUnasked) {
    using Purpose = services::CloudSave::Purpose;
    using Decision = services::CloudSave::Decision;
    struct Case {
        Purpose purpose;
        int cloudLevels;
        Decision decision;
    };
    // With 5 local levels, the cloud's 4, 5 and 6 stand for behind, equal and ahead. A tie is not
    // ahead, so both unasked checks upload then; a check by hand asks in each case.
    constexpr int localLevels = 5;
    const std::vector<Case> cases{
        {Purpose::FirstCheck, 4, Decision::Upload}, {Purpose::FirstCheck, 5, Decision::Upload},
        {Purpose::FirstCheck, 6, Decision::Adopt},  {Purpose::AutoSave, 4, Decision::Upload},
        {Purpose::AutoSave, 5, Decision::Upload},   {Purpose::AutoSave, 6, Decision::Ask},
        {Purpose::Manual, 4, Decision::Ask},        {Purpose::Manual, 5, Decision::Ask},
        {Purpose::Manual, 6, Decision::Ask},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const Case& c = cases[row];
        EXPECT_EQ(services::CloudSave::decide(c.purpose, c.cloudLevels, localLevels), c.decision) << "row " << row;
    }
}

TEST_F(Cloud, AConflictingUploadChangesNothingAndTheNextOneGoesThrough) {
    setPayload(R"({"tcoin": 300})", true);
    start(game, {{"tcoin", 77}, {"CloudCheck1", true}});
    signIn(game);
    const auto keepLocal = [&] {
        checkByHand();
        game.tap("LoadlocalSave");
        game.tap("alert/yes");
        game.wait(1s);
    };
    // The upload meets the conflict and is given up, so the cloud keeps its 300.
    keepLocal();
    EXPECT_EQ(cloudCopy()["tcoin"], 300);
    EXPECT_FALSE(game.clip("saveMc").bounds().overlaps(designArea)) << "the save indicator has gone";

    // Writes the same copy without the mark, as if the service had merged it, so that the second
    // attempt succeeds.
    setPayload(R"({"tcoin": 300})");
    keepLocal();
    EXPECT_EQ(cloudCopy()["tcoin"], 77);
}

TEST_F(Cloud, AnAutoSaveAsksAboutACopyThatIsAheadOnceTheLevelIsLeft) {
    setPayload(R"({"tcoin": 300, "levels_completed_totally": "5"})");
    start(game, {{"CloudCheck1", true}});
    signIn(game);
    // The sign-in outlasts the relaunch, and with CloudCheck1 set the next check is an auto save's
    // and not the first.
    start(game);
    open(game, 2);
    game.tap("play_btn");
    game.wait(2s);
    // The copy is ahead, 5 levels to none, but the question must not break into the level.
    EXPECT_FALSE(game.shown("SYNC_POP"));
    game.back();
    game.tap("exit_btn");
    game.wait(2s);
    EXPECT_EQ(game.state("cloud_alert"), 2);
    // Until the player has answered, the copy ahead is not overwritten.
    EXPECT_EQ(cloudCopy()["tcoin"], 300);
}

TEST_F(Cloud, TheFirstCheckIsKeptThoughTheGameIsKilledASecondLater) {
    start(game);
    signIn(game);
    game.wait(1s);
    game.kill();
    // Read from the file after the kill, so the flag must have been written while the game ran.
    EXPECT_EQ(game.readJson(stateFile)["CloudCheck1"], true);
}

TEST_F(Cloud, TheFirstCheckIsDroppedWithoutANetwork) {
    backend.answer("/probe", 503);
    start(game);
    signIn(game);
    game.wait(2s);
    backend.answer("/probe", 200);
    // The network is back, yet a minute later nothing has been uploaded: the check was given up
    // and not put off.
    game.wait(1min);
    EXPECT_TRUE(savedGame().is_null());
}

TEST_F(Cloud, SigningInForTheBoardPostsTheScoreAndOpensIt) {
    start(game, {{"completed", {{"Game1", true}, {"Game2", true}}}, {"levels_completed_totally", "2"}});
    game.tap("set_mc");
    game.tap("leader_mc");
    game.tap("loginBtn");
    game.wait(1s);
    EXPECT_EQ(game.text("leaderboard/row1/score"), "2");
    game.tap("leaderboard/close");

    // Clears the events of the first sign-in, so that the list below holds the account switch
    // alone.
    game.clearEvents();
    game.tap("switchAcc");
    // A look in between: signed out already, not yet signed in again.
    game.wait(200ms);
    EXPECT_TRUE(game.shown("gplayLogin"));
    game.wait(1s);
    EXPECT_TRUE(game.shown("switchAcc"));
    EXPECT_THAT(game.events("gameServices", "action"), ElementsAre("signOut", "signIn"));
}

}  // namespace
}  // namespace vaultmere::test
