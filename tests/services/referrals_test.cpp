// Invitations: an inviter is paid once for each install, and only for a plain invite id.
#include "package/url_encoding.h"
#include "services/fixture.h"
#include "services/invite_code.h"

namespace vaultmere::test {
namespace {

using namespace testing;

// Plays two installations, game and other, that meet in the shared database.json. The first shares
// a link, the second is started with that link's referrer and adds to the inviter's counter, and
// the first is paid from the counter when it claims. The referrer is a setting, so it has to be in
// place before the installation starts. Most tests then change the counter or the identifiers
// between these steps and look at the coins saved by the inviter.
class Referrals : public ServicesTest {
protected:
    /// The first installation shares its link, and the second comes from it.
    void invite() {
        other.settings["standins"]["referrer"] = sharedReferrer();
        start(other);
    }

    /// The referrer of the link that the first installation shares.
    std::string sharedReferrer() {
        start(game);
        game.tap("play_mc");
        game.tap("inviteshare");
        game.tap("invitebtn");
        game.wait(1s);
        const std::string link = game.events("share", "link").at(0);
        // std::size counts the closing zero of the literal, so "referrer=" gives 10, the length of
        // "&referrer=" with its ampersand. What follows is still percent-encoded.
        return link.substr(link.find("&referrer=") + std::size("referrer="));
    }

    void claim() {
        // The second tap must not pay a second time.
        game.tap("claimBtn");
        game.tap("claimBtn");
        game.wait(4s);
    }

    void setCounter(int coins) {
        Json database = readShared("database.json");
        database.begin().value() = coins;  // Referrals sort before the players' status.
        writeShared("database.json", database);
    }
};

TEST_F(Referrals, AnInstallCreditsItsInviterExactlyOnce) {
    invite();
    // A later start of the same installation must not count as another install: the popup below
    // still says one.
    start(other);
    EXPECT_THAT(logged(game, "SHARE_COMPLETE"), SizeIs(1));

    start(game);
    // Closing the popup without a claim keeps the reward, which is offered again at the next
    // start.
    game.tap("refferalRewrdPopUp/closeBtn");
    start(game);
    EXPECT_EQ(game.text("refferalRewrdPopUp/cointxt"), "1X10=10");
    claim();
    EXPECT_FALSE(game.shown("refferalRewrdPopUp"));
    start(game);
    EXPECT_FALSE(game.shown("refferalRewrdPopUp"));
    // 50 coins at the start and 10 for one install, in spite of the double tap in claim.
    EXPECT_EQ(game.saved()["tcoin"], 60);
    EXPECT_THAT(logged(game, "REFERRAL_REWARD_CLAIMED"), SizeIs(1));
}

// Links of this form are out among players already: the scramble and the escapes must never change.
TEST_F(Referrals, TheInviteLinkIsTheOneThatPlayersHaveShared) {
    const std::string page = "https://store.example/details?id=vaultmere";
    const std::string shared =
        page + "&referrer=AZE%24%27%26%25%24%23%22%21%20%2F%2Evutsrq%27%26%25%24%23%22%21%20%2F%2Evutsrq";
    game.settings["store"]["gamePage"] = page;
    // The link is derived from the device identifier, so it has to be fixed before the start.
    game.write("device-id", "0123456789abcdef0123456789abcdef");
    start(game);
    game.tap("play_mc");
    game.tap("inviteshare");
    game.tap("invitebtn");
    game.wait(1s);
    EXPECT_THAT(game.events("share", "link"), ElementsAre(shared));

    // The arrival uses the written-out link and not the one just made. If scrambling and
    // unscrambling changed together, a round trip would still pass, but this does not.
    other.settings["standins"]["referrer"] = shared.substr(shared.find("&referrer=") + std::size("referrer="));
    start(other);
    // The invite id is VMR3 followed by the device identifier.
    EXPECT_EQ(readShared("database.json")["referrals/VMR30123456789abcdef0123456789abcdef/Coin"], 10);
}

TEST_F(Referrals, OnlyWhatLeftTheCounterIsPaid) {
    invite();
    setCounter(25);
    start(game);
    // The text counts whole installs of 10 coins, while the claim further down pays the full 25.
    EXPECT_EQ(game.text("refferalRewrdPopUp/cointxt"), "2X10=20");
    const auto lock = shared.path() / "database.json.lock";
    std::filesystem::remove(lock);
    std::filesystem::create_directory(lock);  // Makes every write fail.
    claim();
    // The counter could not be lowered, so nothing may be paid, or the same coins could be claimed
    // again.
    EXPECT_EQ(game.saved()["tcoin"], 50);

    std::filesystem::remove(lock);
    start(game);
    // The counter grows to 35 after the game has read 25. The claim pays the 25 it knew of, 50 +
    // 25 = 75, and the other 10 wait for the next start.
    setCounter(35);
    claim();
    EXPECT_EQ(game.saved()["tcoin"], 75);
    start(game);
    // Now the counter falls to 4 after the popup has offered 10. Just 4 can be taken out, so just
    // 4 are paid: 75 + 4 = 79.
    setCounter(4);
    claim();
    EXPECT_EQ(game.saved()["tcoin"], 79);
}

TEST_F(Referrals, AReferrerThatIsNoPlainInviteIdCreditsNobody) {
    constexpr int key = 0x1234;
    game.settings["services"]["referrals"]["key"] = key;
    const auto arriveWith = [&](const std::string& id) {
        game.settings["standins"]["referrer"] = urlEncoded(services::scramble(id, key));
        // With callOnlyOnce reset, every start looks at its referrer as a first launch does.
        start(game, {{"callOnlyOnce", false}});
    };
    for (const char* id : {"", "campaign", "VMR3/../x", "VMR3.x", "VMR3#", "VMR3$", "VMR3[", "VMR3]", "VMR3\n"}) {
        arriveWith(id);
        EXPECT_THAT(readShared("database.json"), IsEmpty()) << id;
    }
    // The counterpart to the loop: the same steps do credit a plain id, so the empty database
    // above comes from the refusal.
    arriveWith("VMR3friend");
    EXPECT_EQ(readShared("database.json")["referrals/VMR3friend/Coin"], 10);
}

TEST_F(Referrals, AnInstallThroughItsOwnLinkCreditsNobody) {
    game.settings["standins"]["referrer"] = sharedReferrer();
    // As after a reinstall through that link, which keeps the device.
    start(game, {{"callOnlyOnce", false}});
    start(game);
    // The arrival counts as dealt with though nobody was credited, so it is not looked at again.
    EXPECT_EQ(game.saved()["callOnlyOnce"], true);
    const Json database = readShared("database.json");
    // The players' status may be in the database too, so the keys are checked rather than its
    // size.
    for (const auto& entry : database.items()) EXPECT_THAT(entry.key(), Not(StartsWith("referrals/")));
    EXPECT_FALSE(game.shown("refferalRewrdPopUp"));
    EXPECT_EQ(game.saved()["tcoin"], 50);
}

TEST_F(Referrals, ADeviceWithoutAnIdentifierTakesNoPartAndIsNotTracked) {
    std::filesystem::create_directory(game.folder() / "device-id");  // No identifier can be kept.
    game.settings["standins"]["referrer"] = "AZE%24qe";
    // An invite id without a device identifier would be the bare prefix VMR3. A counter waits
    // under just that key, so the popup would come if such an id were used.
    writeShared("database.json", {{"referrals/VMR3/Coin", 30}});
    start(game, {{"isShareRefferal", true}});
    EXPECT_FALSE(game.shown("refferalRewrdPopUp"));
    EXPECT_THAT(readShared("database.json"), SizeIs(1));
    EXPECT_THAT(backend.requests("/CommonAnalytics/.*"), IsEmpty());
}

}  // namespace
}  // namespace vaultmere::test
