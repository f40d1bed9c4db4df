// The new-release and full-screen promotions' choice of slot.
#include "services/fixture.h"
#include "services/promotions/full_screen_promotion.h"
#include "services/promotions/new_release_promotion.h"

namespace vaultmere::test {
namespace {

using namespace testing;

/// The game starts neither of these promotions, so the tests make their own over its title page.
class ReleaseAlert : public ServicesTest {
protected:
    // The backend has to be filled before the game starts, and the context can be made only
    // afterwards, from the running game's platform and stage. One sample package serves both
    // promotions, as the tests go by the names and links of the list. Slot 1 of the new release
    // names this game, so slot 2 is the one to offer.
    ReleaseAlert() {
        backend.put("NewlyReleased-FULL.vpk", sample("Reward_promo.vpk"));
        backend.put("NewlyReleased-Land1.vpk", sample("Reward_promo.vpk"));
        backend.put("NewReleaseAlert.xml", R"(<list>
            <Vaultmere id="2"/> <ChangedF id="2"/> <DisplayFullPromo id="YES"/>
            <PromoID id1="com.Kestrow.vaultmere3"/> <GameName id2="Second"/>
            <GameNameF id1="A" id2="B" id3="C" id4="D"/>
            <NewLink id2="https://two" f1="https://A" f2="https://B" f3="https://C" f4="https://D"/>
        </list>)");
        start(game);
        context.emplace(game.platform(), game.stage(), game.settingsInUse());
    }

    // Optional because it is filled in the constructor's body, once the game is running.
    std::optional<core::Context> context;
};

TEST_F(ReleaseAlert, TheNewReleaseSkipsThisGamesSlot) {
    std::string offered;
    // The hook notes the link instead of asking the player, so the test sees what would be
    // offered.
    const services::Hooks hooks{.confirmStoreLink = [&](const std::string& link) { offered = link; }};
    const core::Panel overlay(*context, "newRelease");
    overlay.clip().show();
    services::NewReleasePromotion promotion(*context, hooks);
    std::string promoted;
    promotion.showCard(overlay["OutMc"].shared_from_this(), [&](const std::string& name) { promoted = name; });
    game.wait(1s);
    game.tap("OutMc");
    EXPECT_EQ(promoted, "Second");
    EXPECT_EQ(offered, "https://two");
    // The 2 is the change id given in the list.
    EXPECT_EQ(game.readJson(stateFile)["CurChange"], "2");
}

TEST_F(ReleaseAlert, TheFullScreenFollowsItsLevelsAndNeverRepeatsASlot) {
    services::Analytics analytics(game.platform().analytics);
    services::FullScreenPromotion promotion(*context, analytics);
    promotion.prepare();
    game.wait(1s);
    // Level 10 brings no promotion, while level 9 below does.
    promotion.levelCompleted(10);
    EXPECT_FALSE(game.shown("FullMc"));

    std::string last;
    // There are four slots. A choice that ignored the last one would get through 30 showings
    // without a repeat about once in 4000 runs, (3/4)^29, so a pass is hardly luck.
    for (int showing = 0; showing < 30; ++showing) {
        promotion.levelCompleted(9);
        const std::string name = game.text("FullMc/gameName");
        // The exchange stores the new name and returns the one before it, so each showing is
        // compared with its neighbour.
        EXPECT_NE(std::exchange(last, name), name);
    }
    game.tap("FullMc/newReleaseButton");
    EXPECT_THAT(game.events("link", "url"), ElementsAre("https://" + last));
    EXPECT_EQ(logged(game, "FULL_PROMOTION").at(0)["item_id"], last);
}

}  // namespace
}  // namespace vaultmere::test
