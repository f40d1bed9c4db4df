// A game with a level server beside it, and the tiny room standing in for every level.
#pragma once

#include <gmock/gmock.h>

#include <future>

#include "support/test_backend.h"
#include "support/tiny_room.h"

namespace vaultmere::test {

class LevelHostTest : public testing::Test {
protected:
    static constexpr const char* levelFiles = R"(.*/Game\d+\.vpk)";

    LevelHostTest();
    ~LevelHostTest() override;

    static std::string fileOf(int level) { return "Game" + std::to_string(level) + ".vpk"; }
    static const std::string& tinyRoom();

    void serve(int first, int last);
    void serve(int level) { serve(level, level); }
    /// The primary server keeps its answer for this level back until release().
    void withhold(int level);
    void release();
    std::vector<std::string> levelRequests() const;
    void setOnline(bool online);

    void install(int level) { game.write(fileOf(level), tinyRoom()); }
    bool stored(int level) const { return game.read(fileOf(level)).has_value(); }

    /// Launches to the level select, with these keys in the saved game of a first launch.
    void start(Json saved = Json::object());
    /// From a room to the level select, taking no time.
    void leaveByBackKey();
    void turnTo(int level);
    void tapTile(int level);
    void open(int level);
    /// From the start view to the level-complete panel.
    void solve() { solveTinyRoom(game); }
    /// Claims the reward, and waves away the prompts under it.
    void clearPanel();
    /// Opens, solves and leaves a level.
    void complete(int level);
    std::vector<std::string> analytics() const { return game.events("analytics", "name"); }

    TestBackend backend;
    Game game;

private:
    std::promise<void> gate_;
    std::shared_future<void> opened_ = gate_.get_future().share();
    bool released_ = false;
};

}  // namespace vaultmere::test
