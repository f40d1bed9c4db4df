// The rules in which a level's room may differ from level 1's, each tried in the test room against level 1's way.
#include "room/fixture.h"

namespace vaultmere::test {
namespace {

using LevelRules = TestRoom;

/// Puts a rule into level.yaml.
std::function<void(Json&)> rule(const std::string& key, const Json& value) {
    // The key and value are copied into the function, since a table of cases stores it and runs it
    // after the arguments are gone. It sets one rule and leaves the other tables alone, so several
    // edits can be chained on the same tables.
    return [key, value](Json& tables) { tables["level"]["rules"][key] = value; };
}

TEST_F(LevelRules, ContinueIsOfferedOnTheSignThatTheLevelNames) {
    // The case gives the sign named by the level, the marks found in the save, and whether the
    // start page should offer to continue.
    struct Case {
        const char* sign;
        Json save;
        bool offered;
    };
    // The boolean saveCheck and the text saved are tried against each other: a level that names
    // one ignores the other, and under both a single mark is not enough.
    const std::vector<Case> cases{
        {"saveCheck", {{"saveCheck", true}}, true},
        {"saveCheck", {{"saveCheck", false}, {"saved", "saved"}}, false},
        {"saved", {{"saveCheck", false}, {"saved", "saved"}}, true},
        {"saved", {{"saveCheck", true}}, false},
        {"both", {{"saveCheck", true}, {"saved", "saved"}}, true},
        {"both", {{"saveCheck", false}, {"saved", "saved"}}, false},
        {"both", {{"saveCheck", true}}, false},
    };
    for (const Case& next : cases) {
        install(rule("continueOn", next.sign));
        // The case stays unchanged, so that a failure message prints just the marks under test and
        // not the view and flag added below.
        Json save = next.save;
        save.update({{"currentlabel", "zoom1"}, {"open1", true}});
        game.write("File1to20.conf", toText({{"Game1", save}}));
        walker->enter();
        EXPECT_EQ(game.shown("continue_btn"), next.offered) << next.sign << ' ' << next.save.dump();
        // Play over a save that the level does not count keeps nothing of it only where the marker decides.
        if (next.offered || next.save.contains("saved")) continue;
        play("tap play_btn\n expect view " + std::string(next.sign == std::string("saveCheck") ? "zoom1" : "main1"));
    }
}

// Each counted step is worth 10 percent here, and obj_taken1 is one already. By default the count
// at a pick-up runs before the new flag is set and stays at 10; with afterFlag it includes the
// item and gives 20.
TEST_F(LevelRules, ProgressIsRecountedWhereTheLevelSays) {
    struct Case {
        std::function<void(Json&)> edit;
        const char* moves;
        int progress;
    };
    const std::vector<Case> cases{
        {[](Json&) {}, "tap object2", 10},
        {rule("recountAtPickUp", "afterFlag"), "tap object2", 20},
        {[](Json& tables) {
             // Both edits act on the same tables: the level asks for the recount, and the coin's
             // own entry then opts out of it.
             rule("recountAtPickUp", "afterFlag")(tables);
             tables["items"]["coin"]["recounts"] = false;
         },
         "tap object2", 10},
        {[](Json&) {}, "use key on door", 20},
        {rule("recountAfterUse", false), "use key on door", 10},
        {rule("recountAtSlotPress", true), "tap object2 pos2", 20},
    };
    for (const Case& next : cases) {
        // Every install starts again from the untouched test room, so the rule of one case does
        // not linger in the next.
        install(next.edit);
        resume("main1", {"obj_taken1"}, {1});
        play(next.moves);
        EXPECT_EQ(progress(), next.progress) << next.moves;
    }
}

// The finished save has both tasks done but only task1 seen ticked, and its progress is 10
// percent, which is the figure looked for in the reports.
TEST_F(LevelRules, BothTasksDoneAtSetupLeadToTheEndAsTheLevelSays) {
    const Json finished{{"task1", true}, {"task2", true}, {"task1_show", true}, {"obj_hit1", true}};
    // The backend keeps the requests of the whole test, so a count means something only as a
    // difference from the one taken before the room was entered.
    const auto reportsOf = [this](const std::string& progress) {
        const auto reports = backend.requests(".*/allGames_update_progress.php");
        return std::count_if(reports.begin(), reports.end(),
                             [&](const backend::Request& report) { return report.fields.at("progress") == progress; });
    };
    // The setup reports the percent once, and the start step again; the shell reports 100 as the level completes.
    struct Case {
        const char* way;
        long percents;
        long fulls;
    };
    // Leaving after the start step sends the 10 percent twice, leaving from the setup once. With
    // endReporting the setup sends a 100 of its own, so with the shell's there are two.
    for (const Case& next : std::vector<Case>{{"endAfterStart", 2, 1}, {"end", 1, 1}, {"endReporting", 1, 2}}) {
        install(rule("tasksDoneAtSetup", next.way));
        const long before = reportsOf("10");
        const long fullBefore = reportsOf("100");
        resume("main1", {}, {}, finished);
        EXPECT_EQ(game.view(), "end") << next.way;
        EXPECT_EQ(reportsOf("10") - before, next.percents) << next.way;
        EXPECT_EQ(reportsOf("100") - fullBefore, next.fulls) << next.way;
    }

    // Under play the room is not left at once: the task panel comes up in main1, and closing it
    // leads to the end.
    install(rule("tasksDoneAtSetup", "play"));
    resume("main1", {}, {}, finished);
    play("expect view main1\n expect shown taskcompl\n tap btclose\n expect view end");
}

// A task set without its _show flag counts as done but never seen ticked, which is what brings up
// the panel where the rule allows it.
TEST_F(LevelRules, SetupRemindsOfATaskDoneUnseenUnlessTheLevelSaysNot) {
    for (const bool reminds : {true, false}) {
        install(rule("remindAtSetup", reminds));
        resume("main1", {"obj_taken8", "task1"});
        EXPECT_EQ(game.shown("taskcompl"), reminds);
    }
}

// Inspecting the letter empties its slot picture. The hand points at mc under both settings, so
// the slot is the one thing that tells them apart.
TEST_F(LevelRules, AHandHintGivesTheInspectedSlotBackUnlessTheLevelSaysNot) {
    for (const bool givesBack : {true, false}) {
        install(rule("handGivesSlotBack", givesBack));
        resume("main1", {}, {7});
        play("inspect letter\n expect view iner1\n tap hint_btn");
        game.wait(1s);
        EXPECT_EQ(game.shown("pos1/tweenMc"), givesBack);
        EXPECT_TRUE(over("MHintani_mc", "mc"));
    }
}

// The rule never is tried with a drag and always without one, the two situations in which
// whileDragging would do the opposite.
TEST_F(LevelRules, APointerThatLeavesTheScreenClearsTheHintsWhereTheLevelSays) {
    struct Case {
        const char* when;
        bool dragging;
        bool cleared;
    };
    for (const Case& next : std::vector<Case>{{"never", true, false},
                                              {"whileDragging", false, false},
                                              {"whileDragging", true, true},
                                              {"always", false, true}}) {
        install(rule("leaveClearsHints", next.when));
        resume("main1", {"obj_taken1"}, {1});
        // A press on a slot clears the hints, so the one to be cleared shows up during the drag.
        game.tap("hint_btn");
        game.wait(100ms);
        // The press comes after the hint was asked for but before it appears. Pressed later, it
        // would clear the hint itself and leave nothing for the pointer's leaving to do.
        if (next.dragging) game.down(game.touchPoint("pos1"));
        game.wait(1s);
        // This must hold before the pointer leaves, or a hint that never appeared would pass for
        // one that was cleared.
        ASSERT_TRUE(game.shown("MHintani_mc"));
        game.leave();
        EXPECT_EQ(!game.shown("MHintani_mc"), next.cleared) << next.when << ' ' << next.dragging;
    }
}

// The item is tapped 200 ms after the hint button. At 650 ms the hint is visible and the item
// still in flight; by 750 ms it has landed, so a change between the two checks comes from the
// landing.
TEST_F(LevelRules, APickUpThatLandsClearsAHintShownDuringItsFlightWhereTheLevelSays) {
    for (const bool clears : {false, true}) {
        install(rule("landingClearsHints", clears));
        resume("main1");
        game.tap("hint_btn");
        game.wait(200ms);
        game.tap("object2");
        game.wait(450ms);
        ASSERT_TRUE(game.shown("MHintani_mc"));
        game.wait(100ms);
        EXPECT_EQ(!game.shown("MHintani_mc"), clears);
    }
}

// Once the key is used and the panel closed, the tap on zoom2 either opens that view or is
// swallowed, leaving the player in main1.
TEST_F(LevelRules, RemovelAlsoStopsTapsOnTheRoomWhereTheLevelSays) {
    for (const bool takesTaps : {false, true}) {
        install(rule("removelTakesTaps", takesTaps));
        resume("main1", {"obj_taken1"}, {1, 2});
        play("use key on door\n tap btclose");
        game.tap("zoom2");
        EXPECT_EQ(game.view(), takesTaps ? "main1" : "zoom2");
    }
}

TEST_F(LevelRules, AnItemShowsNoNameAboveTheLevelsLimitNorWhereItHasNone) {
    const Json english{{"str3", "1"}, {"languge", "english"}};
    // The pointer is moved off the slot before returning, so a box left over from one slot cannot
    // count for the next.
    const auto nameOfSlot = [this](int slot) {
        game.move(game.touchPoint("pos" + std::to_string(slot)));
        const bool shown = game.shown("textbox");
        game.move({600, 400});
        return shown;
    };
    install();
    resume("main1", {}, {1, 2, 8}, Json::object(), english);
    EXPECT_TRUE(nameOfSlot(1) && nameOfSlot(2) && nameOfSlot(3));

    // The limit includes its own number: kind 2 still shows a name and kind 8 does not. The key's
    // entry is replaced whole, so kind 1 shows nothing although it is within the limit.
    install([](Json& tables) {
        rule("nameBoxUpTo", 2)(tables);
        tables["items"]["key"] = {{"kind", 1}, {"unlocalised", "Key"}};
    });
    resume("main1", {}, {1, 2, 8}, Json::object(), english);
    EXPECT_FALSE(nameOfSlot(1));
    EXPECT_TRUE(nameOfSlot(2));
    EXPECT_FALSE(nameOfSlot(3));
}

}  // namespace
}  // namespace vaultmere::test
