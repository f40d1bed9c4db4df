// The panels that the game does not start at present: the busy overlay and the more-games tiles.
#include "services/busy_overlay.h"
#include "services/fixture.h"
#include "services/promotions/more_games_panel.h"

namespace vaultmere::test {
namespace {

using namespace testing;

/// The game shows neither of these panels, so the tests make their own over its title page.
using SparePanels = ServicesTest;

TEST_F(SparePanels, TheBusyOverlayBlocksTheScreenForTwoSeconds) {
    start(game);
    core::Context context(game.platform(), game.stage(), game.settingsInUse());
    services::BusyOverlay busy(context);
    busy.show();
    game.wait(1900ms);
    EXPECT_FALSE(game.touchable("play_mc"));
    game.wait(200ms);
    EXPECT_TRUE(game.touchable("play_mc"));
}

TEST_F(SparePanels, EachListedGameHasATileThatOpensItsLink) {
    game.settings["otherGames"]["NmoregamesArr"] = Json::array({"https://one", "https://two"});
    start(game);
    core::Context context(game.platform(), game.stage(), game.settingsInUse());
    services::Analytics analytics(game.platform().analytics);
    services::MoreGamesPanel panel(context, analytics);
    panel.show();
    EXPECT_FALSE(game.shown("mcGame3"));
    game.tap("mcGame2");
    EXPECT_THAT(game.events("link", "url"), ElementsAre("https://two"));
    EXPECT_EQ(logged(game, "MORE_GAMES").at(0)["item_id"], game.text("mcGame2"));
    game.tap("moreGames/mcClose");
    EXPECT_FALSE(game.shown("moreGames"));
}

}  // namespace
}  // namespace vaultmere::test
