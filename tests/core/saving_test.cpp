// The saved-state object, the level saves and the settings: what survives a damaged, old or foreign file.
#include <gmock/gmock.h>

#include "core/language.h"
#include "core/level_saves.h"
#include "core/settings.h"

namespace vaultmere::core {
namespace {

// A disk and a log in memory, which outlives the launches that use it. Tests read and damage
// `files` directly, as if from outside the game. `writes` counts only the writes that succeeded,
// and `full` makes writes fail while copying, renaming and removing go on working.
struct Disk : platform::Storage, platform::Log {
    bool exists(const std::string& name) const override { return files.contains(name); }
    std::optional<std::string> read(const std::string& name) const override {
        return exists(name) ? std::optional(files.at(name)) : std::nullopt;
    }
    bool write(const std::string& name, std::string_view bytes) override {
        // A refused write leaves the earlier contents and the count as they were.
        if (full) return false;
        files[name] = bytes;
        ++writes[name];
        return true;
    }
    void remove(const std::string& name) override { files.erase(name); }
    // Copies are not counted in `writes`, so a test that counts sees only real stores of a file.
    bool keepCopy(const std::string& name, const std::string& copy) override {
        if (!exists(name)) return false;
        files[copy] = files[name];
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        if (!keepCopy(from, to)) return false;
        files.erase(from);
        return true;
    }
    std::optional<std::string> readBundled(const std::string&) const override { return std::nullopt; }
    void write(std::string_view line) override { log.emplace_back(line); }

    // Throws if the file does not exist or does not parse, which fails the test that asked.
    Json object(const std::string& name) const { return Json::parse(files.at(name)); }

    std::map<std::string, std::string> files;
    std::map<std::string, int> writes;
    std::vector<std::string> log;
    bool full = false;
};

/// The file's text as it would be if edited from outside: changed, and without its checksum.
std::string unsealed(const std::string& text, const std::function<void(Json&)>& change) {
    Json object = Json::parse(text);
    // A checksum left in place would no longer match the changed object, and the file would be
    // turned down for that before its values were looked at.
    object.erase("checksum");
    change(object);
    return object.dump();
}

/// One bit of the first `digit` in the text turned over, so that the text still parses.
std::string flipped(std::string text, char digit) {
    // The digit must occur in the text. Turning the lowest bit over makes another digit: '7'
    // becomes '6' and '2' becomes '3'.
    const auto at = text.find(digit);
    text[at] = static_cast<char>(text[at] ^ 1);
    return text;
}

// One start of the game. A second Launch on the same Disk is a restart, and letting one go without
// write() stands for a kill, since its unwritten changes are lost. The members are built in the
// order they are declared: the state needs the stage, the player needs the state, and the saves
// need both state and player.
struct Launch {
    explicit Launch(Disk& disk) : state(disk, disk, stage), saves(disk, disk, state, player) {}

    stage::Stage stage;
    SavedState state;
    Player player{state};
    LevelSaves saves;
    Language language{state, stage};
};

/// Level 5's save stored twice: its range file's good copy holds the first store, `saveCheck`, and the file the
/// second, `saveCheck` and `open2`.
void storeLevelFiveTwice(Disk& disk) {
    Launch first(disk);
    // A shared handle, so the flags set through it below change the very object that each store
    // then writes.
    const LevelSave save = first.saves.take(5);
    (*save)["saveCheck"] = true;
    first.saves.store(5, save);
    (*save)["open2"] = true;
    first.saves.store(5, save);
    // Puts both flags into the state file as well, where they can be read when neither range file
    // is usable.
    first.state.write();
}

/// The state file written twice, with level 4 completed: its good copy holds 700 coins, and the file 777.
void writeCoinsTwice(Disk& disk) {
    Launch first(disk);
    first.player.totalCoins.set(700);
    // Marked before the first write, so that the good copy and the file both hold the completion
    // and only the balance tells them apart.
    first.player.markCompleted(4);
    first.state.write();
    first.player.totalCoins.set(777);
    first.state.write();
}

// Every key is judged by itself. The list and the 1e300 give 0 and the unknown language gives
// English, while a count stored as the text "12" is still read as 12. The file carries no checksum
// and is accepted all the same.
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
    // Json{1} is the list [1], not the number 1.
    EXPECT_EQ(disk.object(SavedState::file)["future"], Json{1});
}

// The contents are nothing at all, bytes that are not text, JSON that is a list, and deep nesting
// that is never closed. Both files get the same content, and each must fall back to its own
// default: 50 coins and an empty save.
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

// The launch that meets the file plays on with defaults and leaves the state file empty. Only
// after its write() does another launch see the flag.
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
    // Copied, because the Launch ends with this statement.
    const Json object = Launch(disk).state.contents();

    // The level numbers 3 and 7 are gathered behind a leading 0, whereas in the next list the 2
    // stands at index 2, with null filling the gap before it.
    EXPECT_EQ(object["isAllreadyEnter_level"], (Json{0, 3, 7}));
    EXPECT_EQ(object["arrWalkthroughEnabled"], (Json{0, nullptr, 2}));
}

TEST(SavedState, ALanguageThatWasTappedButNotConfirmedLeavesNoTrace) {
    Disk disk;
    Launch first(disk);
    first.language.choose(18);
    first.state.write();
    EXPECT_EQ(disk.object(SavedState::file)["dummyLang"], "chineses");

    // The tapped language did reach the disk, as the check above shows, so it is the next launch
    // that has to put the key back to English.
    EXPECT_EQ(Launch(disk).state.contents()["dummyLang"], "english");
}

TEST(LevelSaves, AnUnfinishedLevelIsSharedWithTheStateFileAndAFinishedOneIsNot) {
    Disk disk;
    Launch launch(disk);
    const LevelSave save = launch.saves.take(35);
    // Stored while still empty. The flag set afterwards gets into the state file at write(),
    // through the shared object, but not into the range file, which had its copy here.
    launch.saves.store(35, save);
    (*save)["task1"] = true;
    // Marked as completed before it is stored, which is what keeps level 100 out of the state
    // file.
    launch.player.markCompleted(100);
    launch.saves.store(100, launch.saves.take(100));
    launch.state.write();

    // Compares pointers: taking a level again must give the same object, not an equal one.
    EXPECT_EQ(launch.saves.take(35), save);
    EXPECT_EQ(disk.object("File21to40.conf")["Game35"], Json::object());
    EXPECT_TRUE(disk.object("File81to101.conf").contains("Game100"));
    EXPECT_EQ(disk.object(SavedState::file)["Object21to40"]["Game35"]["task1"], true);
    EXPECT_FALSE(disk.object(SavedState::file).contains("Object81to101"));
}

TEST(LevelSaves, EachLevelLandsInTheFileOfItsTwenty) {
    // Both ends of each twenty, where a slip by one in the arithmetic would show.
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

    // Checked only after all levels are stored, so that a store which dropped its neighbour from
    // their common file would be noticed. Each level must be in its own file and in none of the
    // other four, and a new launch must read it back.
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
    // Has an empty range and no balance, and is refused. The next copy has both a balance and a
    // level, and is taken.
    EXPECT_FALSE(launch.state.adopt(Json::parse(R"({"Object1to20": {}})")));
    EXPECT_TRUE(launch.state.adopt(Json::parse(R"({"tcoin": 9, "Object1to20": {"Game1": {"open1": true}}})")));

    EXPECT_EQ(*launch.player.totalCoins, 9);
    // The adopted copy does not mention this flag, so the player's own value has to stay.
    EXPECT_TRUE(*launch.player.Expert_var);
    // Nothing is stored or written in between, so a new launch finds the flag only if adopting put
    // it on the disk.
    EXPECT_EQ((*Launch(disk).saves.take(1))["open1"], true);
}

TEST(SavedState, ADamagedFileIsSetAsideAndTheGoodCopyThatItHeldBeforeIsRead) {
    // Each damage is paired with the words that the log must use for it. The first two break the
    // syntax, by a lost last character and by a '{' turned into 'z'. Renaming tcoin leaves valid
    // JSON that only the checksum can tell from the original, and removing it together with the
    // checksum leaves a sound object without a balance.
    const std::vector<std::pair<std::function<std::string(std::string)>, std::string>> damages{
        {[](std::string whole) { return whole.substr(0, whole.size() - 1); }, "is not JSON"},
        {[](std::string whole) { return whole.replace(0, 1, 1, static_cast<char>(whole[0] ^ 1)); }, "is not JSON"},
        {[](const std::string&) { return std::string(); }, "is empty"},
        {[](std::string whole) { return whole.replace(whole.find("tcoin"), 5, "tcoio"); },
         "does not match its checksum"},
        {[](const std::string& whole) { return unsealed(whole, [](Json& object) { object.erase("tcoin"); }); },
         "holds no saved game"},
    };
    for (const auto& [damage, fault] : damages) {
        SCOPED_TRACE(fault);
        Disk disk;
        writeCoinsTwice(disk);
        const std::string damaged = damage(disk.files.at(SavedState::file));
        disk.files[SavedState::file] = damaged;
        // Drops what the preparation may have logged, so that the single line expected below comes
        // from the next launch.
        disk.log.clear();
        const Launch next(disk);

        EXPECT_EQ(*next.player.totalCoins, 700);
        EXPECT_EQ(disk.files.at(std::string(SavedState::file) + ".damaged"), damaged);
        // No write() has been called, so it is the launch itself that puts the good contents back
        // in place.
        EXPECT_EQ(disk.object(SavedState::file)["tcoin"], 700);
        EXPECT_THAT(disk.log, testing::ElementsAre(
                                  testing::AllOf(testing::StartsWith(SavedState::file), testing::HasSubstr(fault))));
    }
}

// A value that the game could never have stored is damage, though the file parses: the good copy stands in, and the
// damage never reaches the good copy.
TEST(SavedState, AValueThatParsesButCouldNotHaveBeenStoredIsDamageToo) {
    // All but the last are unsealed, so that it is the value that gives the damage away and not
    // the checksum.
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> damages{
        {"coins as text", [](auto& text) { return unsealed(text, [](Json& o) { o["tcoin"] = "lots"; }); }},
        {"coins beyond counting", [](auto& text) { return unsealed(text, [](Json& o) { o["tcoin"] = 1e12; }); }},
        {"coins below zero", [](auto& text) { return unsealed(text, [](Json& o) { o["tcoin"] = -5; }); }},
        {"keys below zero", [](auto& text) { return unsealed(text, [](Json& o) { o["NewTotalKeyCount"] = -1; }); }},
        {"completions as a list",
         [](auto& text) { return unsealed(text, [](Json& o) { o["completed"] = Json::array({1}); }); }},
        {"a digit of the balance turned over", [](auto& text) { return flipped(text, '7'); }},
    };
    for (const auto& [damage, change] : damages) {
        SCOPED_TRACE(damage);
        Disk disk;
        writeCoinsTwice(disk);
        const std::string damaged = change(disk.files.at(SavedState::file));
        disk.files[SavedState::file] = damaged;
        disk.log.clear();
        {
            Launch next(disk);
            EXPECT_EQ(*next.player.totalCoins, 700);
            EXPECT_TRUE(next.player.hasCompleted(4));
            // A write turns the file that it replaces into the good copy. Had the damaged text
            // been left in place, these two writes would have carried it there.
            next.state.write();
            next.state.write();
        }
        EXPECT_EQ(disk.files.at(std::string(SavedState::file) + ".damaged"), damaged);
        EXPECT_EQ(disk.object(std::string(SavedState::file) + ".good")["tcoin"], 700);
        EXPECT_EQ(*Launch(disk).player.totalCoins, 700);
        // One line for the damaged launch, and none for the launch after it. An ASSERT, because
        // the next line reads the first element.
        ASSERT_EQ(disk.log.size(), 1U);
        EXPECT_THAT(disk.log[0], testing::AllOf(testing::StartsWith(SavedState::file), testing::HasSubstr(".good")));
    }
}

// With nothing to fall back on, the launch goes key by key: the balance of -40 becomes the
// starting coins, while the 3 keys are kept. The original text is set aside unchanged, and even
// two writes make no good copy.
TEST(SavedState, WithNoGoodCopyADamagedValueCostsOnlyItselfAndReachesNoGoodCopy) {
    Disk disk;
    disk.files[SavedState::file] = R"({"tcoin": -40, "NewTotalKeyCount": 3})";
    {
        Launch launch(disk);
        EXPECT_EQ(*launch.player.totalCoins, Player::startingCoins);
        EXPECT_EQ(*launch.player.NewTotalKeyCount, 3);
        launch.state.write();
        launch.state.write();
    }
    EXPECT_FALSE(disk.exists(std::string(SavedState::file) + ".good"));
    EXPECT_EQ(disk.files.at(std::string(SavedState::file) + ".damaged"), R"({"tcoin": -40, "NewTotalKeyCount": 3})");
    EXPECT_THAT(disk.log, testing::ElementsAre(testing::HasSubstr("nothing can stand in for it")));
}

TEST(SavedState, AChangeIsWrittenWithinASecondOnceTheLaunchHasWrittenTheFile) {
    using namespace std::chrono_literals;
    Disk disk;
    Launch launch(disk);
    launch.player.Expert_var.set(true);
    // Ten seconds are far more than the delay of a write, so the file is still empty because
    // nothing was scheduled, not because it was not yet due. The times given to advanceTo are
    // absolute.
    launch.stage.advanceTo(10s);
    EXPECT_EQ(disk.files.at(SavedState::file), "");  // A start-up's changes wait for its first write.

    launch.state.write();
    const int writes = disk.writes.at(SavedState::file);
    launch.player.Beginner_var.set(true);
    launch.stage.advanceTo(10s + SavedState::writeBehind / 2);
    // A second change halfway through must not push the write back. It is due one writeBehind
    // after the first change, and that single write carries both.
    launch.state.put("ReadPrivacy", true);
    launch.stage.advanceTo(10s + SavedState::writeBehind - 1ms);
    EXPECT_EQ(disk.writes.at(SavedState::file), writes);
    launch.stage.advanceTo(10s + SavedState::writeBehind);
    EXPECT_EQ(disk.writes.at(SavedState::file), writes + 1);
    EXPECT_EQ(disk.object(SavedState::file)["Beginner_var"], true);
    EXPECT_EQ(disk.object(SavedState::file)["ReadPrivacy"], true);

    launch.state.put("ReadPrivacy", true);  // No change, so nothing to write.
    launch.stage.advanceTo(20s);
    EXPECT_EQ(disk.writes.at(SavedState::file), writes + 1);
}

TEST(SavedState, AFailedWriteIsToldOnceAndLoggedOnceUntilOneSucceeds) {
    Disk disk;
    Launch launch(disk);
    int told = 0;
    launch.state.onFirstWriteFailure([&] { ++told; });
    disk.full = true;
    // Three failures in a row add one line to the log. The success that follows ends the run, so
    // the failure after it is logged again, which makes two lines. The callback is called for the
    // first failure only, even though a success lies between.
    for (int i = 0; i < 3; ++i) launch.state.write();
    disk.full = false;
    launch.state.write();
    disk.full = true;
    launch.state.write();

    EXPECT_EQ(told, 1);
    EXPECT_TRUE(launch.state.failedToWrite());
    EXPECT_THAT(disk.log,
                testing::ElementsAre("vaultmere3.conf could not be written", "vaultmere3.conf could not be written"));
}

TEST(LevelSaves, ADamagedRangeFileFallsBackToItsGoodCopyAndThenToTheStateFile) {
    struct Case {
        bool goodCopy;
        bool inStateFile;
        Json expected;
    };
    // The good copy comes first although it is older, and gives the first store's single flag.
    // Without it the state file gives both flags, and without either the level starts empty.
    for (const auto& [goodCopy, inStateFile, expected] :
         {Case{true, true, {{"saveCheck", true}}}, Case{false, true, {{"saveCheck", true}, {"open2", true}}},
          Case{false, false, Json::object()}}) {
        SCOPED_TRACE(expected.dump());
        Disk disk;
        storeLevelFiveTwice(disk);
        disk.files["File1to20.conf"] = "{\"Game5\": {\"saveCheck\": tr";
        if (!goodCopy) disk.files.erase("File1to20.conf.good");
        // A sound state file that has a balance but no level in it, so the last place to look
        // holds nothing.
        if (!inStateFile) disk.files[SavedState::file] = R"({"tcoin": 50})";
        disk.log.clear();

        EXPECT_EQ(*Launch(disk).saves.take(5), expected);
        EXPECT_EQ(disk.files.at("File1to20.conf.damaged"), "{\"Game5\": {\"saveCheck\": tr");
        EXPECT_THAT(disk.log, testing::ElementsAre(testing::StartsWith("File1to20.conf is not JSON")));
    }
}

// The syntax is sound in each case, so the contents must give the damage away: no level at all, a
// level that is a list, a level from 21 to 40, or one changed character.
TEST(LevelSaves, ARangeFileThatParsesButHoldsNoSavesOfItsLevelsFallsBackToItsGoodCopy) {
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> damages{
        {"an empty object", [](auto&) { return std::string("{}"); }},
        {"a level that is not an object", [](auto&) { return std::string(R"({"Game5": [1]})"); }},
        {"a level of another range", [](auto&) { return std::string(R"({"Game25": {"saveCheck": true}})"); }},
        {"a flag's name turned over", [](auto& text) { return flipped(text, '2'); }},
    };
    for (const auto& [damage, change] : damages) {
        SCOPED_TRACE(damage);
        Disk disk;
        storeLevelFiveTwice(disk);
        disk.files["File1to20.conf"] = change(disk.files.at("File1to20.conf"));
        disk.log.clear();

        // Only the first store's flag. The state file holds both, so open2 would appear here if it
        // had been read in place of the good copy.
        EXPECT_EQ(*Launch(disk).saves.take(5), (Json{{"saveCheck", true}}));
        EXPECT_THAT(disk.log, testing::ElementsAre(testing::AllOf(testing::StartsWith("File1to20.conf"),
                                                                  testing::HasSubstr(".good is read instead"))));
    }
}

/// Level 3, under way, is completed and killed before its emptied save is stored: with the completion in the state
/// file, or before even that was written.
void completeLevelThreeUntilKilled(Disk& disk, bool completionWritten) {
    Launch first(disk);
    const LevelSave save = first.saves.take(3);
    (*save)["saveCheck"] = true;
    first.saves.store(3, save);
    // The saves are told before the level is marked. After a kill, the next launch can then
    // compare what was begun with what the state file says. Storing the emptied save would be the
    // last step, and it is left out here.
    first.saves.completing(3);
    first.player.markCompleted(3);
    if (completionWritten) first.state.write();
}

TEST(LevelSaves, ACompletionCutShortLeavesTheLevelEitherCompletedAndEmptiedOrAsItWas) {
    for (const bool completionWritten : {true, false}) {
        SCOPED_TRACE(completionWritten);
        Disk disk;
        completeLevelThreeUntilKilled(disk, completionWritten);
        const Launch next(disk);
        // The state file decides. If the completion is in it, the next launch empties the save
        // that was never replaced; if not, the level is still under way with its flag. Either way
        // the journal is gone afterwards.
        EXPECT_EQ(next.player.hasCompleted(3), completionWritten);
        EXPECT_EQ(next.saves.take(3)->contains("saveCheck"), !completionWritten);
        EXPECT_FALSE(disk.exists("completing"));
    }

    // The repairing launch ends without a write(), and then both range files are broken. The save
    // can now come only from the state file, so the flag stays away only if the repair emptied
    // that copy too.
    Disk disk;
    completeLevelThreeUntilKilled(disk, true);
    { const Launch repairing(disk); }
    // The state file's copy of the range is the last that stands in for a damaged range file.
    disk.files["File1to20.conf"] = disk.files["File1to20.conf.good"] = "{";
    EXPECT_FALSE(Launch(disk).saves.take(3)->contains("saveCheck"));
}

TEST(LevelSaves, AWholeCompletionLeavesNoJournal) {
    Disk disk;
    Launch whole(disk);
    whole.saves.completing(3);
    whole.player.markCompleted(3);
    whole.state.write();
    // The last step of a completion, after the state file is written. Once the empty save is
    // stored, no journal may be left for the next launch to act on.
    whole.saves.store(3, std::make_shared<Json>(Json::object()));
    EXPECT_FALSE(disk.exists("completing"));
}

TEST(Settings, AddressesFollowTheBackendAndMistakesAreNamed) {
    const std::string defaults = R"({"backend": "", "levels": {"base": "{backend}/levels/"}})";
    // An empty backend makes the whole address empty, rather than a path that lacks its host.
    EXPECT_EQ(Settings::parse(defaults)->address("levels.base", "a.xml"), "");
    EXPECT_EQ(Settings::parse(defaults, R"({"backend": "http://h"})")->address("levels.base", "a"),
              "http://h/levels/a");
    // The second text is laid over the defaults and may only use names that they have. The reason
    // gives the full path of the name, so that a slip in a nested group can be found.
    EXPECT_EQ(Settings::parse(defaults, R"({"levels": {"bass": ""}})").reason(), "unknown setting 'levels.bass'");
    // A number where the default is text is refused, and so is text that does not parse.
    EXPECT_FALSE(Settings::parse(defaults, R"({"backend": 1})"));
    EXPECT_FALSE(Settings::parse(defaults, "{"));
}

}  // namespace
}  // namespace vaultmere::core
