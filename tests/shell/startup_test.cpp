// From launch to the title page, whatever the device holds.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "shell/returning_player.h"

namespace vaultmere::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Takes the game from launch through its timed steps to the title page, with a first launch, a
// returning player, damaged files, odd values or a disk that refuses to store. Time moves by exact
// waits, and the steps are counted from the end of the logo. A plain Game starts with no state,
// while ReturningPlayer writes one that keeps popups off the title page. FullDisk limits the whole
// process for as long as it lives, so it stands in a block of its own.
constexpr auto logoTime = 2334ms;

/// While it lives, every write stops after a few bytes.
class FullDisk {
public:
    // Going over the size limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with an error that the game can handle.
    FullDisk() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 8 bytes. The hard limit stays, as an ordinary process could
        // not raise it again afterwards.
        const rlimit tiny{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // A copy would put the old limit back when it dies, while the original is still meant to hold
    // the small one.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes back first, so that no write can meet it with the signal's default action
        // in force.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    void (*signal_)(int);
    rlimit before_{};
};

TEST(Startup, TheStepsKeepTheirTimesThroughAPause) {
    Game game;
    game.launch();
    // The pause falls 2 ms before the logo ends, and the version must appear 2 ms after it: the
    // pause neither uses up nor restarts the step.
    game.wait(logoTime - 2ms);
    EXPECT_TRUE(game.shown("Kestrow"));
    game.pause();
    game.resume();
    game.wait(2ms);
    EXPECT_EQ(game.text("vtxt"), "v1.0.0");

    const std::vector<std::pair<std::string, stage::Duration>> steps{{"declaration", 500ms}, {"", 500ms},
                                                                     {"ganalytics", 500ms},  {"admob", 1000ms},
                                                                     {"promote", 1000ms},    {"coremob", 500ms}};
    // Each screen is checked when it begins and 2 ms before it ends. The waits add up to the exact
    // durations, so a step of the wrong length also upsets those after it. The title page comes
    // after 2334 + 4000 = 6334 ms.
    for (const auto& step : steps) {
        EXPECT_EQ(game.screen(), step.first);
        game.wait(step.second - 2ms);
        EXPECT_EQ(game.screen(), step.first);
        game.wait(2ms);
    }
    EXPECT_EQ(game.screen(), "title1");
    EXPECT_FALSE(game.shown("popupMc"));
    EXPECT_FALSE(game.shown("exit_panel"));
    EXPECT_EQ(game.music(), "bgSnd");
    EXPECT_EQ(game.readJson(stateFile)["tcoin"], 50);
    EXPECT_EQ(game.readJson(stateFile)["SessionNumber"], 1);
}

TEST(Startup, TheBackKeyLeavesOnlyUntilTheThirdStep) {
    Game game;
    game.launch();
    // 400 ms after the logo the declaration, which takes 500 ms, is still up, and the back key
    // ends the game. At 500 ms the next step has begun, and the same key opens the exit panel.
    game.wait(logoTime + 400ms);
    game.back();
    EXPECT_FALSE(game.running());

    game.launch();
    game.wait(logoTime + 500ms);
    game.back();
    ASSERT_TRUE(game.running());
    EXPECT_TRUE(game.shown("exit_panel"));
}

TEST(Startup, ReturningToTheTitlePageRepeatsNoStep) {
    ReturningPlayer game;
    game.launchToTitle();
    game.tap("play_mc");
    EXPECT_EQ(game.screen(), "gameselection");
    game.tap("hme");
    game.wait(5s);
    EXPECT_EQ(game.screen(), "title1");
    EXPECT_EQ(game.saved()["SessionNumber"], 1);
    // The version is reported each time the title page comes up, but the start of the app and the
    // update check belong to the launch.
    EXPECT_THAT(game.events("analytics", "name"), Contains("GAME_VERSION").Times(2));
    EXPECT_THAT(game.events("analytics", "name"), Contains("app_open").Times(1));
    EXPECT_THAT(game.events("update", "action"), ElementsAre("check"));
}

TEST(Startup, AnAvailableUpdateIsStarted) {
    Game game(Json::parse(R"({"standins": {"updates": {"available": true}}})"));
    game.launchToTitle();
    EXPECT_THAT(game.events("update", "action"), ElementsAre("check", "start"));
}

TEST(Startup, TheNewReleaseCardShowsFromTheThirdLaunchUntilTheTitlePage) {
    // With one launch on record, the two rounds are launches 2 and 3.
    ReturningPlayer game({{"IEntered", true}, {"SessionNumber", 1}});
    for (const bool expected : {false, true}) {
        game.launch();
        game.waitUntil([&game] { return game.screen() == "promote"; });
        EXPECT_EQ(game.shown("newReleaseButton"), expected);
        game.waitUntil([&game] { return game.screen() == "title1"; });
        EXPECT_FALSE(game.shown("newReleaseButton"));
    }
}

TEST(Startup, FilesThatHoldNoObjectAreAFirstLaunch) {
    // The cases are nothing at all, bytes that are no text, a list instead of an object, an object
    // cut short, and brackets nested so deep that a parser calling itself for each could run out
    // of stack.
    for (const std::string& bytes : {std::string(), std::string("\xff\x01{{"), std::string("[1, 2]"),
                                     std::string(R"({"tcoin": 7)"), std::string(100000, '[')}) {
        Game game;
        game.write(stateFile, bytes);
        game.write("File1to20.conf", bytes);
        game.launch();
        // A damaged file is never written over, but set aside; an empty one is new.
        for (const std::string file : {stateFile, "File1to20.conf"}) {
            EXPECT_EQ(game.read(bytes.empty() ? file : file + ".damaged"), bytes);
        }
        game.launchToTitle();
        // The default, even for the file that was cut off after a 7: nothing is salvaged from a
        // broken file.
        EXPECT_EQ(game.text("earncoin_mc/txtCoins"), "50");
    }
}

TEST(Startup, NoValueUnderAnyKeyStopsTheGame) {
    // A normal run supplies the keys that the game really saves, and those named below are added
    // by hand.
    ReturningPlayer model;
    model.launchToTitle();
    model.tap("play_mc");
    model.pause();
    Json keys = model.saved();
    for (const char* key : {"Fframe", "ssnum", "completed", "SpinWheelCount", "spinentry", "RewardStance", "SpentCount",
                            "Object1to20", "levels_completed_totally", "promocategory"}) {
        keys[key] = nullptr;
    }

    for (const Json& value : Json::parse(R"([null, true, -7, 2147483647, 1e300, "x", [[]], {"Game1": 3}])")) {
        SCOPED_TRACE(value.dump());
        // Every key gets the same value, so each round brings a wrong type, a negative, a huge or
        // a nested value to all the places that read the state.
        for (Json& entry : keys) entry = value;
        Game game;
        game.write(stateFile, keys.dump());
        game.write("File1to20.conf", Json{{"Game1", value}}.dump());
        game.launchToTitle();
        game.wait(5s);
        EXPECT_TRUE(game.shown("play_mc"));
    }
}

TEST(Startup, OnAFullDiskTheGamePlaysOnAndTheOldFileStaysWhole) {
    ReturningPlayer game({{"tcoin", 123}});
    game.launchToTitle();
    game.kill();
    // The bytes as they are after a kill, to be compared with the file at the end.
    const auto before = game.read(stateFile);
    {
        const FullDisk full;
        game.launchToTitle();
        // The player is told once, and the note lets every touch through.
        EXPECT_TRUE(game.shown("unsaved_note"));
        game.tap("set_mc");
        game.wait(10s);
        EXPECT_FALSE(game.shown("unsaved_note"));
        game.tap("btnSound");
        game.tap("clos");
        game.tap("play_mc");
        game.wait(1s);
        // More writes have failed since, but the note does not come back.
        EXPECT_FALSE(game.shown("unsaved_note"));
    }
    EXPECT_EQ(game.text("coinTxt"), "123");
    EXPECT_EQ(game.saved()["bgsoundoff"], false);
    // Byte for byte the old file: a failed write may not leave a shortened one in its place.
    EXPECT_EQ(game.read(stateFile), before);
}

TEST(FirstRun, TheChoiceIsOfferedOnceAndOnlyTheExpertButtonMakesAnExpert) {
    for (const std::string button : {"beginer", "expert"}) {
        ReturningPlayer game({{"Begpop_var", false}, {"dummyvar24", false}});
        game.launchToTitle();
        // The choice comes between 700 and 800 ms after the title page, so it must be absent here
        // and there for the tap below.
        game.wait(700ms);
        EXPECT_FALSE(game.shown("beginner_pop"));
        game.wait(100ms);
        game.tap(button);
        EXPECT_FALSE(game.shown("beginner_pop"));
        game.quit();

        game.launchToTitle();
        game.wait(1s);
        EXPECT_FALSE(game.shown("beginner_pop"));
        // True after either button: it records that the choice was made, and Expert_var, which may
        // be absent, tells which one it was.
        EXPECT_EQ(game.saved()["Beginner_var"], true);
        EXPECT_EQ(game.saved().value("Expert_var", false), button == "expert");
    }
}

}  // namespace
}  // namespace vaultmere::test
