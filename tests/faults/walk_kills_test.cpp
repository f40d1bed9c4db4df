// Level 1 is walked to a spread of its steps and killed there, bare or after a pause: Continue finds what it had.
#include <gmock/gmock.h>

#include "desktop/files.h"
#include "faults/strikes.h"
#include "support/walker.h"

namespace vaultmere::test {
namespace {

constexpr int parts = 4;  ///< Each test takes every fourth point, so that ctest can run them side by side.

const std::string& walk() {
    static const std::string script =
        desktop::readFile(std::filesystem::path(WALKS_SOURCES) / "tests/walks/level01.walk").value();
    return script;
}

/// The steps of the walk: its taps and drags.
int steps() {
    return Walker::touches(walk());
}

/// What a player would miss: the items and their slots, every flag that was raised, the coins and the completion.
struct Kept {
    explicit Kept(Game& game) : coins(game.saved()["tcoin"]), completed(game.saved()["completed"]) {
        const Json save = game.level();
        for (const auto& entry : save.items()) {
            if (entry.key().starts_with("inv")) items[entry.key()] = entry.value();
            if (entry.value() == true) flags.push_back(entry.key());
        }
    }

    Json coins;
    Json completed;
    Json items = Json::object();
    std::vector<std::string> flags;
};

class WalkKills : public testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(WalkKills, ContinueFindsAllThatTheRoomHeldAMomentBefore) {
    const bool paused = std::get<0>(GetParam());
    const int part = std::get<1>(GetParam());
    Tally tally(paused ? "steps of level 1's walk killed after a pause" : "steps of level 1's walk killed bare");
    const std::vector<int> points = strikes(steps(), 12);
    for (std::size_t i = static_cast<std::size_t>(part); i < points.size(); i += parts) {
        const int step = points[i] + 1;
        SCOPED_TRACE("killed after step " + std::to_string(step) + " of " + std::to_string(steps()));
        tally.attempt([&] {
            Game game;
            Walker walker(game, 1);
            walker.enter();
            ASSERT_EQ(walker.play(walk(), step), step);
            const Kept before(game);
            const bool underWay = game.level().value("saveCheck", false);
            const bool tasksDone = game.level().value("task1", false) && game.level().value("task2", false);
            if (paused) game.pause();
            game.kill();

            walker.enter();
            EXPECT_EQ(game.saved()["tcoin"], before.coins);
            EXPECT_EQ(game.saved()["completed"], before.completed);
            ASSERT_EQ(game.touchable("continue_btn"), underWay);
            if (!underWay) return;
            game.tap("continue_btn");
            game.wait(3s);
            // A game whose tasks were all done ends as it goes on.
            EXPECT_EQ(game.view() == "end", tasksDone);
            if (tasksDone) return;
            const Kept after(game);
            EXPECT_EQ(after.items, before.items);
            EXPECT_THAT(after.flags, testing::IsSupersetOf(before.flags));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Each, WalkKills, testing::Combine(testing::Bool(), testing::Range(0, parts)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param) ? "AfterAPause" : "Bare") +
                                    std::to_string(std::get<1>(test.param) + 1);
                         });

}  // namespace
}  // namespace vaultmere::test
