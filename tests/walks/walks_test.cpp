// Every built-in level has a walk, named after its folder, that plays it from launch to the level-complete panel.
#include <gtest/gtest.h>

#include "support/walker.h"
#include "walks/walk_file.h"

namespace vaultmere::test {
namespace {

namespace fs = std::filesystem;

// A folder without its package.yaml is a room still being drawn: it is not built in, so it has no walk yet.
std::vector<std::string> levelFolders() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(WALKS_SOURCES) / "levels")) {
        if (fs::exists(entry.path() / "package.yaml")) names.push_back(entry.path().filename());
    }
    return names;
}

class Walk : public ::testing::TestWithParam<std::string> {};

TEST_P(Walk, ReachesTheLevelCompletePanel) {
    const std::string script = walkOf(GetParam());
    ASSERT_FALSE(script.empty()) << GetParam() << " has no walk";

    Game game;
    Walker walker(game, std::stoi(GetParam().substr(std::string_view("level").size())));
    walker.enter();
    walker.play(script);

    EXPECT_TRUE(game.shown("mcGameCong"));
    EXPECT_EQ(game.level(), Json::object());
}

INSTANTIATE_TEST_SUITE_P(Levels, Walk, ::testing::ValuesIn(levelFolders()), [](const auto& run) { return run.param; });

}  // namespace
}  // namespace vaultmere::test
