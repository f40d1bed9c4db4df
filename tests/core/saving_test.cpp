// The saved-state object, the level saves and the settings: what survives a damaged, old or foreign file.
#include <gmock/gmock.h>

#include "core/language.h"
#include "core/level_saves.h"
#include "core/settings.h"

namespace vaultmere::core {
namespace {

struct Disk : platform::Storage, platform::Log {
    bool exists(const std::string& name) const override { return files.contains(name); }
    std::optional<std::string> read(const std::string& name) const override {
        return exists(name) ? std::optional(files.at(name)) : std::nullopt;
    }
    bool write(const std::string& name, std::string_view bytes) override {
        files[name] = bytes;
        return true;
    }
    void remove(const std::string& name) override { files.erase(name); }
    std::optional<std::string> readBundled(const std::string&) const override { return std::nullopt; }
    void write(std::string_view) override {}

    Json object(const std::string& name) const { return Json::parse(files.at(name)); }

    std::map<std::string, std::string> files;
};

struct Launch {
    explicit Launch(Disk& disk) : state(disk, disk), saves(disk, disk, state, player) {}

    SavedState state;
    Player player{state};
    LevelSaves saves;
    stage::Stage stage;
    Language language{state, stage};
};

TEST(SavedState, AnUnusableKeyCostsOnlyItselfAndUnknownKeysSurvive) {
    Disk disk;
    disk.files[SavedState::file] = R"({"tcoin": 70, "SessionNumber": [], "NewTotalKeyCount": 1e300, "languge": "elvish",
        "levels_completed_totally": "12", "completed": {"Game3": true}, "future": [1]})";
    Launch launch(disk);
    launch.state.write();

    EXPECT_EQ(*launch.player.totalCoins, 70);
    EXPECT_EQ(*launch.player.SessionNumber, 0);
    EXPECT_EQ(*launch.player.NewTotalKeyCount, 0);
    EXPECT_EQ(*launch.player.levels_completed_totally, 12);
    EXPECT_EQ(launch.language.name(), "english");
    EXPECT_TRUE(launch.player.hasCompleted(3));
    EXPECT_EQ(disk.object(SavedState::file)["future"], Json{1});
}

TEST(SavedState, AFileThatHoldsNoObjectIsAFirstLaunch) {
    for (const std::string& content :
         {std::string(), std::string("\xff{"), std::string("[1]"), std::string(9999, '[')}) {
        Disk disk;
        disk.files = {{SavedState::file, content}, {"File1to20.conf", content}};
        const Launch launch(disk);
        EXPECT_EQ(*launch.player.totalCoins, 50);
        EXPECT_EQ(*launch.saves.take(1), Json::object());
    }
}

TEST(SavedState, AnObjectWithoutABalanceRestoresOnlyAtTheNextLaunch) {
    Disk disk;
    disk.files[SavedState::file] = R"({"Expert_var": true})";
    Launch first(disk);
    EXPECT_FALSE(*first.player.Expert_var);
    EXPECT_EQ(disk.files[SavedState::file], "");

    first.state.write();
    EXPECT_TRUE(*Launch(disk).player.Expert_var);
}

TEST(SavedState, OlderPerLevelKeysBecomeLists) {
    Disk disk;
    disk.files[SavedState::file] = R"({"tcoin": 1, "isAllreadyEnter_level_3": 1, "isAllreadyEnter_level_7": 1,
        "isWalkthroughEnabled_level_id_2": 2})";
    const Json object = Launch(disk).state.contents();

    EXPECT_EQ(object["isAllreadyEnter_level"], (Json{0, 3, 7}));
    EXPECT_EQ(object["arrWalkthroughEnabled"], (Json{0, nullptr, 2}));
}

TEST(SavedState, ALanguageThatWasTappedButNotConfirmedLeavesNoTrace) {
    Disk disk;
    Launch first(disk);
    first.language.choose(18);
    first.state.write();
    EXPECT_EQ(disk.object(SavedState::file)["dummyLang"], "chineses");

    EXPECT_EQ(Launch(disk).state.contents()["dummyLang"], "english");
}

TEST(LevelSaves, AnUnfinishedLevelIsSharedWithTheStateFileAndAFinishedOneIsNot) {
    Disk disk;
    Launch launch(disk);
    const LevelSave save = launch.saves.take(35);
    launch.saves.store(35, save);
    (*save)["task1"] = true;
    launch.player.markCompleted(100);
    launch.saves.store(100, launch.saves.take(100));
    launch.state.write();

    EXPECT_EQ(launch.saves.take(35), save);
    EXPECT_EQ(disk.object("File21to40.conf")["Game35"], Json::object());
    EXPECT_TRUE(disk.object("File81to101.conf").contains("Game100"));
    EXPECT_EQ(disk.object(SavedState::file)["Object21to40"]["Game35"]["task1"], true);
    EXPECT_FALSE(disk.object(SavedState::file).contains("Object81to101"));
}

TEST(LevelSaves, EachLevelLandsInTheFileOfItsTwenty) {
    const std::map<int, std::string> fileOf{{1, "File1to20.conf"},    {20, "File1to20.conf"},  {21, "File21to40.conf"},
                                            {40, "File21to40.conf"},  {41, "File41to60.conf"}, {60, "File41to60.conf"},
                                            {61, "File61to80.conf"},  {80, "File61to80.conf"}, {81, "File81to101.conf"},
                                            {100, "File81to101.conf"}};
    Disk disk;
    Launch launch(disk);
    for (const auto& [level, file] : fileOf) {
        const LevelSave save = launch.saves.take(level);
        (*save)["level"] = level;
        launch.saves.store(level, save);
    }

    for (const auto& [level, file] : fileOf) {
        SCOPED_TRACE(level);
        const std::string name = levelName(level);
        for (const std::string other :
             {"File1to20.conf", "File21to40.conf", "File41to60.conf", "File61to80.conf", "File81to101.conf"}) {
            EXPECT_EQ(disk.object(other).contains(name), other == file) << other;
        }
        EXPECT_EQ(Launch(disk).saves.take(level)->value("level", 0), level);
    }
}

TEST(LevelSaves, AnAdoptedCopyReachesTheRangeFilesAndKeepsWhatItLacks) {
    Disk disk;
    Launch launch(disk);
    launch.player.Expert_var.set(true);
    EXPECT_FALSE(launch.state.adopt(Json::parse(R"({"Object1to20": {}})")));
    EXPECT_TRUE(launch.state.adopt(Json::parse(R"({"tcoin": 9, "Object1to20": {"Game1": {"open1": true}}})")));

    EXPECT_EQ(*launch.player.totalCoins, 9);
    EXPECT_TRUE(*launch.player.Expert_var);
    EXPECT_EQ((*Launch(disk).saves.take(1))["open1"], true);
}

TEST(Settings, AddressesFollowTheBackendAndMistakesAreNamed) {
    const std::string defaults = R"({"backend": "", "levels": {"base": "{backend}/levels/"}})";
    EXPECT_EQ(Settings::parse(defaults)->address("levels.base", "a.xml"), "");
    EXPECT_EQ(Settings::parse(defaults, R"({"backend": "http://h"})")->address("levels.base", "a"),
              "http://h/levels/a");
    EXPECT_EQ(Settings::parse(defaults, R"({"levels": {"bass": ""}})").reason(), "unknown setting 'levels.bass'");
    EXPECT_FALSE(Settings::parse(defaults, R"({"backend": 1})"));
    EXPECT_FALSE(Settings::parse(defaults, "{"));
}

}  // namespace
}  // namespace vaultmere::core
