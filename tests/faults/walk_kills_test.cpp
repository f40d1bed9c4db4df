// Each built-in level is walked to a spread of its steps and killed there, bare or after a pause: Continue finds what
// it had.
#include <gmock/gmock.h>

#include "core/player.h"
#include "faults/strikes.h"
#include "support/walker.h"
#include "walks/walk_file.h"

namespace vaultmere::test {
namespace {

constexpr int parts = 4;  ///< Each test takes every fourth point, so that ctest can run them side by side.

std::string walkFolder(int level) {
    return fmt::format("level{:02}", level);
}

/// The built-in levels that have a walk.
std::vector<int> walkedLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= core::offlinecount; ++level) {
        if (!walkOf(walkFolder(level)).empty()) levels.push_back(level);
    }
    return levels;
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

/// Whether the level offers Continue for this save: where it decides by the marker, for any save that holds what
/// Continue gives back.
bool continues(const room::Level& level, const Json& save, const Kept& kept) {
    const bool underWay = save.value("saveCheck", false);
    const bool raisedAFlag =
        std::any_of(kept.flags.begin(), kept.flags.end(), [](auto& f) { return f != "saveCheck"; });
    const bool holdsProgress = raisedAFlag || save.contains("saved");
    switch (level.rules.continueOn) {
        case room::RoomRules::SaveSign::InProgress: return underWay;
        case room::RoomRules::SaveSign::Marker: return holdsProgress;
        case room::RoomRules::SaveSign::Both: return underWay && holdsProgress;
    }
    return false;
}

class WalkKills : public testing::TestWithParam<std::tuple<int, bool, int>> {};

TEST_P(WalkKills, ContinueFindsAllThatTheRoomHeldAMomentBefore) {
    // Named apart, since a lambda may not capture a structured binding in every compiler.
    const int level = std::get<0>(GetParam());
    const bool paused = std::get<1>(GetParam());
    const int part = std::get<2>(GetParam());
    const std::string walk = walkOf(walkFolder(level));
    const int steps = Walker::touches(walk);
    Tally tally(fmt::format("steps of level {}'s walk killed {}", level, paused ? "after a pause" : "bare"));
    const std::vector<int> points = strikes(steps, 12);
    for (std::size_t i = static_cast<std::size_t>(part); i < points.size(); i += parts) {
        const int step = points[i] + 1;
        SCOPED_TRACE("killed after step " + std::to_string(step) + " of " + std::to_string(steps));
        tally.attempt([&] {
            Game game;
            Walker walker(game, level);
            walker.enter();
            ASSERT_EQ(walker.play(walk, step), step);
            const Kept before(game);
            const bool offered = continues(walker.level(), game.level(), before);
            const bool tasksDone = game.level().value("task1", false) && game.level().value("task2", false);
            if (paused) game.pause();
            game.kill();

            walker.enter();
            EXPECT_EQ(game.saved()["tcoin"], before.coins);
            EXPECT_EQ(game.saved()["completed"], before.completed);
            ASSERT_EQ(game.touchable("continue_btn"), offered);
            if (!offered) return;
            game.tap("continue_btn");
            game.wait(3s);
            // A game whose tasks were all done ends as it goes on, where the level ends such a game.
            const bool ends = tasksDone && walker.level().rules.tasksDoneAtSetup != room::RoomRules::Finished::Play;
            EXPECT_EQ(game.view() == "end", ends);
            if (ends) return;
            const Kept after(game);
            EXPECT_EQ(after.items, before.items);
            EXPECT_THAT(after.flags, testing::IsSupersetOf(before.flags));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Each, WalkKills,
                         testing::Combine(testing::ValuesIn(walkedLevels()), testing::Bool(), testing::Range(0, parts)),
                         [](const auto& test) {
                             return fmt::format("Level{}{}{}", std::get<0>(test.param),
                                                std::get<1>(test.param) ? "AfterAPause" : "Bare",
                                                std::get<2>(test.param) + 1);
                         });

}  // namespace
}  // namespace vaultmere::test
