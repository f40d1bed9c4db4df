// A panel that the game does not start at present: the more-games tiles.
#include "services/fixture.h"
#include "services/promotions/more_games_panel.h"

namespace vaultmere::test {
namespace {

using namespace testing;

/// The game does not show this panel, so the test makes its own over its title page.
using SparePanels = ServicesTest;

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
