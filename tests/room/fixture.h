// The test room of tests/fixtures, installed as level 1 with its tables edited as each test needs.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "desktop/files.h"
#include "support/edited_package.h"
#include "support/test_backend.h"
#include "support/walker.h"

namespace vaultmere::test {

class TestRoom : public testing::Test {
protected:
    /// Installs the room, its tables edited, before the game is launched.
    void install(const std::function<void(Json& tables)>& edit = [](Json&) {}) {
        const std::string bytes = withTables(desktop::readFile(TEST_ROOM).value(), edit);
        const auto file = folder.path() / "Game1.vpk";
        if (!desktop::replaceFile(file, bytes)) throw std::runtime_error("cannot write the test room");
        game.bundle("Game1.vpk", file);
        walker.emplace(game, 1, file);
    }

    /// A player who has bought no hint yet, with these keys in the state file.
    void freshPlayer(const Json& keys = Json::object()) {
        Json state{{"tcoin", 50}, {"Begpop_var", true}, {"dummyvar24", true}, {"gift_Timer_checked", false}};
        state.update(keys);
        game.write("vaultmere3.conf", state.dump());
    }

    /// Continues a game in a view, with these flags set and one of each of these item kinds in the slots, for a player
    /// who has bought no hint yet.
    void resume(const std::string& view, const std::vector<std::string>& flags = {}, const std::vector<int>& kinds = {},
                Json save = Json::object(), const Json& player = Json::object()) {
        freshPlayer(player);
        save["currentlabel"] = view;
        for (const auto& range : flags) {
            for (const auto& flag : room::expandRange(range)) save[flag] = true;
        }
        for (std::size_t slot = 1; slot <= kinds.size(); ++slot) {
            save["inv" + std::to_string(slot)] = {true, slot, kinds[slot - 1], 1};
        }
        walker->continueFrom(save);
    }

    void play(const std::string& script) { walker->play(script); }
    int progress() const { return game.level().at("pcount"); }
    std::string nextHint() const { return std::string(game.hint().kind) + " " + std::to_string(game.hint().number); }
    bool over(const std::string& pointer, const std::string& clip) {
        return game.clip(clip).bounds().contains(game.clip(pointer).toStage({}));
    }

    TestBackend backend;
    driver::TemporaryFolder folder;
    Game game{Json{{"backend", backend.address()}}};
    std::optional<Walker> walker;
};

}  // namespace vaultmere::test
