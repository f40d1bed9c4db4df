// The rate-me prompt that follows a completed level.
#include "levelhost/fixture.h"

namespace vaultmere::test {
namespace {

TEST_F(LevelHostTest, RateMeAsksAfterEveryLevelUntilAYes) {
    start();
    for (const std::string answer : {"no", "yes"}) {
        open(1);
        solve();
        if (game.shown("RewardBox")) game.tap("RewardBox/clm");
        game.wait(2s);
        game.tap("ratemepanel/" + answer);
        game.tap("CongHome");
    }
    EXPECT_EQ(game.events("review").size(), 1);

    open(1);
    solve();
    EXPECT_FALSE(game.shown("ratemepanel"));
}

}  // namespace
}  // namespace vaultmere::test
