// Two installations that share a backend and the stand-ins' folder.
#pragma once

#include <gmock/gmock.h>

#include "support/game.h"
#include "support/test_backend.h"

namespace vaultmere::test {

class ServicesTest : public testing::Test {
protected:
    static constexpr const char* stateFile = "vaultmere3.conf";

    ServicesTest();

    /// Launches to the title page, with these keys added to the saved game.
    static void launch(Game& who, const Json& saved = Json::object());
    /// The same, with the daily gift put out of the way.
    static void start(Game& who, const Json& saved = Json::object());
    static void signIn(Game& who);
    /// From the title page to the level's start view. The tiny room is level 2, and level 11 on the server.
    static void open(Game& who, int level);
    /// From the start view to the level-complete panel, which has had time to fill.
    static void solveTinyRoom(Game& who);
    /// The parameters of each analytics event of that name.
    static std::vector<Json> logged(const Game& who, const std::string& name);

    /// A file of the folder that ./play serves.
    static std::string sample(const std::string& name);
    void serveSample(const std::string& name) { backend.put(name, sample(name)); }

    Json readShared(const std::string& name) const;
    void writeShared(const std::string& name, const Json& content);

    TestBackend backend;
    driver::TemporaryFolder shared;
    Game game;
    Game other;
};

}  // namespace vaultmere::test
