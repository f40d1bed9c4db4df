// Each storage operation of a stretch of play goes wrong in turn, and no progress may be lost to it.
#include <map>
#include <set>

#include "core/saved_state.h"
#include "faults/faulty_storage.h"
#include "faults/strikes.h"
#include "levelhost/fixture.h"

namespace vaultmere::test {
namespace {

constexpr const char* stateFile = core::SavedState::file;

class StorageFaults : public LevelHostTest, public testing::WithParamInterface<Fault> {
protected:
    using Steps = std::function<void()>;
    using Progress = std::map<std::string, std::string>;

    StorageFaults() {
        game.filterStorage = [this](platform::Storage& files) -> platform::Storage& { return storage_.over(files); };
    }
    void TearDown() override { game.kill(); }

    /// Plays soundly to learn what the files are meant to hold on the way, and then once for each operation of `play`,
    /// or for a spread of `spread` of them. `meant` is a part of the progress that the sound play must end with.
    void prove(const Steps& prepare, const Steps& play, const Progress& meant, int spread = FaultyStorage::never) {
        begin(prepare, FaultyStorage::never);
        storage_.beforeOperation = [this] { remember(); };
        playAndSettle(play);
        storage_.beforeOperation = {};
        remember();
        ASSERT_THAT(progress(), testing::IsSupersetOf(meant));

        const int operations = storage_.operations();
        ASSERT_GT(operations, 0);
        Tally tally(
            std::string(GetParam() == Fault::Error ? "storage operations failed" : "storage operations killed"));
        for (const int operation : spread > 0 ? strikes(operations, spread) : strikes(operations, operations)) {
            tally.attempt([&] {
                begin(prepare, operation);
                playAndSettle(play);
                game.kill();
                SCOPED_TRACE("operation " + std::to_string(operation) + " of " + std::to_string(operations) + ": " +
                             storage_.struck());
                ASSERT_NE(storage_.struck(), "");
                expectNothingLost("after the fault");

                storage_.plan(GetParam(), FaultyStorage::never);
                game.launchToTitle();
                // After a kill the files agree with each other as they once did. After an error the game has played
                // on, and what it does not try again, such as a download in the background, may stay behind.
                if (GetParam() == Fault::Kill) {
                    EXPECT_THAT(passedThrough_, testing::Contains(progress())) << "after the next launch";
                } else {
                    expectNothingLost("after the next launch");
                }
                expectCompletionAndSaveAgree();
                EXPECT_EQ(game.saved()["tcoin"], game.readJson(stateFile)["tcoin"]);
            });
        }
    }

private:
    /// A player with coins, a completed level, two levels under way and a downloaded one.
    void begin(const Steps& prepare, int faultyOperation) {
        game.kill();
        game.setCalendar(Game::firstDay);
        std::filesystem::remove_all(game.folder());
        std::filesystem::create_directory(game.folder());
        game.write(stateFile, R"({"tcoin": 73, "completed": {"Game2": true}, "levels_completed_totally": "1",
            "Begpop_var": true, "Beginner_var": true, "Expert_var": true, "freeGlow": 2, "initialGliter_show": true,
            "gift_Timer_checked": false})");
        game.write("File1to20.conf", R"({"Game5": {"open1": true}})");
        game.write("File21to40.conf", R"({"Game25": {"open1": true}})");
        install(15);
        storage_.plan(GetParam(), FaultyStorage::never);
        prepare();
        storage_.plan(GetParam(), faultyOperation);
    }

    /// What a player would miss, as it is on the disk.
    Progress progress() const {
        Progress found;
        Json state = game.readJson(stateFile);
        for (const char* key : {"tcoin", "completed", "levels_completed_totally"}) found[key] = toText(state[key]);
        for (const char* file : {"File1to20.conf", "File21to40.conf"}) found[file] = toText(game.readJson(file));
        for (const int level : {11, 12, 15}) {
            const auto bytes = game.read(fileOf(level));
            found[fileOf(level)] = !bytes ? "missing" : *bytes == tinyRoom() ? "whole" : "damaged";
        }
        found["key taken"] = toText(game.readJson("File1to20.conf")["Game1"]["obj_taken1"]);
        return found;
    }

    void remember() {
        const Progress now = progress();
        for (const auto& part : now) sound_[part.first].insert(part.second);
        passedThrough_.insert(now);
    }

    /// Time for the game to try again what failed, as it would while the player plays on.
    void playAndSettle(const Steps& play) {
        play();
        game.wait(2 * core::SavedState::writeBehind);
    }

    /// A completed level offers no game from before its escape.
    void expectCompletionAndSaveAgree() const {
        const Json completed = game.readJson(stateFile)["completed"];
        const Json ranges = game.readJson("File1to20.conf");
        for (const auto& level : ranges.items()) {
            if (completed.value(level.key(), false)) {
                EXPECT_NE(level.value().value("saveCheck", false), true) << level.key();
            }
        }
    }

    void expectNothingLost(const char* when) {
        for (const auto& part : progress()) {
            EXPECT_THAT(sound_[part.first], testing::Contains(part.second)) << part.first << ' ' << when;
        }
    }

    FaultyStorage storage_;
    std::map<std::string, std::set<std::string>> sound_;
    std::set<Progress> passedThrough_;  ///< Every whole state of the files that the sound play passed through.
};

TEST_P(StorageFaults, WhileLaunching) {
    prove([] {}, [this] { game.launchToTitle(); }, {{"tcoin", "73"}, {"Game15.vpk", "whole"}});
}

TEST_P(StorageFaults, WhileBuyingAHintAndSavingALevel) {
    const auto play = [this] {
        open(1);
        for (const char* path : {"play_btn", "zoom1", "box/mc", "object1", "backbtn", "hint_btn"}) {
            game.tap(path);
            game.wait(3s);
        }
        game.pause();
    };
    prove([this] { start(); }, play, {{"tcoin", "68"}, {"key taken", "true"}});
}

TEST_P(StorageFaults, WhileCompletingALevelAndEarningItsReward) {
    const auto prepare = [this] {
        start();
        open(1);
    };
    const auto play = [this] {
        solve();
        clearPanel();
    };
    prove(prepare, play, {{"tcoin", "78"}, {"levels_completed_totally", R"("2")"}});
}

TEST_P(StorageFaults, WhileEnteringALevelPlayingPausingAndFinishingIt) {
    const auto play = [this] {
        open(1);
        for (const char* path : {"play_btn", "zoom1", "box/mc", "object1", "backbtn"}) {
            game.tap(path);
            game.wait(3s);
        }
        game.pause();
        game.wait(1s);
        game.resume();
        game.tap("popupMc/continu");
        game.drag("pos1", "door");
        game.waitUntil([this] { return game.touchable("btclose"); });
        game.tap("btclose");
        game.waitUntil([this] { return game.view() == "end"; });
        clearPanel();
        game.tap("CongHome");
    };
    prove([this] { start(); }, play, {{"tcoin", "78"}, {"levels_completed_totally", R"("2")"}}, 12);
}

TEST_P(StorageFaults, WhileDownloadingALevel) {
    serve(11, 12);
    const auto play = [this] {
        tapTile(11);
        game.wait(3s);
    };
    prove([this] { start(); }, play, {{"Game11.vpk", "whole"}});
}

TEST(UnreadableSave, IsLeftAloneWhileTheGamePlaysOn) {
    class Unreadable final : public FaultyStorage {
        std::optional<std::string> read(const std::string& /*name*/) const override { return std::nullopt; }
    } storage;
    Game game;
    game.filterStorage = [&](platform::Storage& files) -> platform::Storage& { return storage.over(files); };
    game.write(stateFile, R"({"tcoin":73})");
    game.launchToTitle();
    game.pause();
    EXPECT_EQ(game.read(stateFile), R"({"tcoin":73})");
}

INSTANTIATE_TEST_SUITE_P(Each, StorageFaults, testing::Values(Fault::Error, Fault::Kill),
                         [](const auto& test) { return test.param == Fault::Error ? "Error" : "Kill"; });

}  // namespace
}  // namespace vaultmere::test
