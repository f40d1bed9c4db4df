// What the captain's house does beside its walk: where its room's rules differ from the first room's.
#include <gtest/gtest.h>

#include "support/walker.h"
#include "walks/walk_file.h"

namespace vaultmere::test {
namespace {

constexpr int captainsHouse = 2;

TEST(CaptainsHouse, AFinishedGameEndsAtOnceOnContinueAndItsReplayOffersOnlyPlay) {
    Game game;
    Walker walker(game, captainsHouse);
    // Left while the task panel showed both tasks done.
    walker.continueFrom(savedIn("main3", {"task1..2", "obj_hit1"}));
    walker.play("expect view end\n expect shown mcGameCong");
    walker.play("tap clm ratemepanel/no playagnbtn2");
    walker.play("expect view start\n expect hidden continue_btn");
}

// The room keeps a game by its marker alone: the first lock opened sets it, though nothing has been picked up yet.
TEST(CaptainsHouse, TheFirstLockOpenedBeforeAnyPickUpIsThereToContinue) {
    Game game;
    Walker walker(game, captainsHouse);
    walker.enter();
    const std::string sorter = "Symbol74copy_242/";
    walker.play("tap play_btn btn zoom18\n tap " + sorter + "bt3*5 " + sorter + "bt2 " + sorter + "bt3*5 " + sorter +
                "bt2 " + sorter + "bt3*5 " + sorter + "bt2 " + sorter + "bt3*5 " + sorter + "bt2 " + sorter +
                "bt3*5\n expect puzzlesolved11 and not obj_taken18");
    game.kill();
    walker.enter();
    walker.play("tap continue_btn\n expect view zoom18\n expect puzzlesolved11\n expect shown object18");
}

TEST(CaptainsHouse, EveryFlagItSetsFillsTheBarFromThirtyEightMilestones) {
    // 37 of the room's milestones, then 38, then all 42: a flag that is listed twice counts twice.
    const std::vector<std::string> most{"open1..2",    "open4..6",      "puzzlesolved1..5", "obj_hit1..3",
                                        "obj_hit6..9", "obj_hit13..14", "obj_hit21",        "Clue1_saw",
                                        "Clue3_saw",   "obj_taken1",    "obj_taken3..12"};
    struct Case {
        std::vector<std::string> more;
        int progress;
    };
    for (const Case& next :
         {Case{{"obj_taken13..14"}, 98}, Case{{"obj_taken13..15"}, 100}, Case{{"obj_taken13..19"}, 111}}) {
        Game game;
        Walker walker(game, captainsHouse);
        std::vector<std::string> flags = most;
        flags.insert(flags.end(), next.more.begin(), next.more.end());
        walker.continueFrom(savedIn("main1", flags));
        walker.play("expect progress " + std::to_string(next.progress));
    }
}

TEST(CaptainsHouse, ClosingTheGreenBottleAfterTheBlueOneIsOutTakesTheGreenOneAway) {
    Game game;
    Walker walker(game, captainsHouse);
    Json save = savedIn("main3", {"obj_taken5", "open3"});
    save["inv1"] = {true, 1, 5, 1};
    walker.continueFrom(save);
    walker.play(R"(inspect green-bottle
                   tap closeBtn1
                   expect holding green-bottle
                   inspect green-bottle
                   tap mc1 closeBtn1
                   expect holding blue-bottle and not holding green-bottle
                   expect view main3)");
}

std::string nextHint(const Game& game) {
    return std::string(game.hint().kind) + " " + std::to_string(game.hint().number);
}

TEST(CaptainsHouse, ItsLaddersAskForNothingThatIsGoneAndLeadOnWithoutCircles) {
    struct Case {
        const char* view;
        std::vector<std::string> flags;
        std::vector<int> kinds;  ///< One of each in the slots.
        const char* hint;
    };
    const std::vector<Case> cases{
        // Buttons are still to be seated whichever sockets are filled, the fifth among them.
        {"zoom24", {"obj_hit10", "obj_taken15"}, {14}, "item 14"},
        // The tea tray's hotspot is gone once the stove is solved, so it is asked for no longer.
        {"main2", {"obj_taken4", "Clue4_saw", "puzzlesolved12"}, {}, "hand 53"},
        // Without the tile panel, the parlour sends the player on to the hall, not back to the study, which sends the
        // player here for it.
        {"main2",
         {"obj_taken4", "Clue4_saw", "Clue20_saw", "Clue1_saw", "Clue14_saw", "obj_taken8", "obj_taken14"},
         {8},
         "hand 52"},
        {"main1", {"Clue14_saw", "Clue1_saw"}, {}, "hand 51"},
        // The hall sends the player down for the hammer before the parlour's star button, since the parlour sends the
        // player here for the hammer.
        {"main3",
         {"Clue22_saw", "Clue19_saw", "Clue12_saw", "Clue14_saw", "Clue1_saw", "obj_taken7", "obj_taken19"},
         {},
         "hand 54"},
    };
    for (const Case& next : cases) {
        Game game;
        Walker walker(game, captainsHouse);
        Json save = savedIn(next.view, next.flags);
        save["open20"] = true;
        for (std::size_t slot = 1; slot <= next.kinds.size(); ++slot) {
            save["inv" + std::to_string(slot)] = {true, slot, next.kinds[slot - 1], 1};
        }
        walker.continueFrom(save);
        EXPECT_EQ(nextHint(game), next.hint) << next.view << ' ' << save.dump();
    }
}

TEST(CaptainsHouse, OnceTheKeyIsInTheDoorItIsHintedNoMore) {
    const std::string script = walkOf("level02");
    Game game;
    Walker walker(game, captainsHouse);
    walker.enter();
    walker.play(script.substr(0, script.find("use door-key on zm1")));
    EXPECT_EQ(nextHint(game), "item 2");
    game.drag(walker.slotOf("door-key"), "zm1");
    game.wait(std::chrono::milliseconds(500));
    EXPECT_TRUE(game.level().value("obj_hit1", false));
    EXPECT_EQ(nextHint(game), "hand 55");
}

}  // namespace
}  // namespace vaultmere::test
