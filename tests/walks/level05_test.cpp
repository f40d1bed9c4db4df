// What the woodcutter's cabin does beside its walk: where its room's rules differ from the first room's.
#include <gtest/gtest.h>

#include "support/walker.h"
#include "walks/walk_file.h"

namespace vaultmere::test {
namespace {

constexpr int woodcuttersCabin = 5;

// Before the last door: every lock open, the bears found and their panel seen, the shovel in the first slot.
Json beforeTheDoor() {
    return savedIn("main2",
                   {"open20", "task1", "task_show", "task1_show", "puzzlesolved1..11", "obj_taken1..27", "obj_hit2..4",
                    "obj_hit6..19", "obj_hit21..25"},
                   {3});
}

TEST(WoodcuttersCabin, AContinuedGameThatIsFinishedEndsWithAReplayThatOffersOnlyPlay) {
    Game game;
    Walker walker(game, woodcuttersCabin);
    walker.continueFrom(beforeTheDoor());
    walker.play("expect view main2\n use shovel on zm1\n expect task2\n tap btclose\n expect view end");
    walker.play("tap clm ratemepanel/no playagnbtn2");
    walker.play("expect view start\n expect hidden continue_btn\n expect shown play_btn");
}

// The room keeps a game by its marker alone, which the first clue seen sets as surely as the first pick-up.
TEST(WoodcuttersCabin, AGameLeftBeforeItsFirstPickUpIsOfferedToContinue) {
    Game game;
    Walker walker(game, woodcuttersCabin);
    walker.enter();
    walker.play("tap play_btn btn btclose zoom1 backbtn\n expect Clue1_saw and open20");
    game.kill();
    walker.enter();
    walker.play("expect shown continue_btn\n tap continue_btn\n expect view main1\n expect open20 and Clue1_saw");
    walker.play("tap object10");
    game.pause();
    walker.enter();
    walker.play("expect shown continue_btn\n tap continue_btn\n expect view main1 \n expect holding moon");
}

TEST(WoodcuttersCabin, TheBearsAreCountedOnlyAsAPickUpLands) {
    Game game;
    Walker walker(game, woodcuttersCabin);
    walker.continueFrom(savedIn("main3", {"open20", "obj_taken19..22"}, {16}));
    walker.play("expect view main3\n expect not task1\n expect hidden taskcompl");
    walker.play("tap object8\n expect task1\n expect shown taskcompl");
}

TEST(WoodcuttersCabin, TheTallyStickGoesOnlyWithTheSecondOfItsTwoLocks) {
    Game game;
    Walker walker(game, woodcuttersCabin);
    walker.continueFrom(savedIn("zoom3", {"open20", "obj_taken2"}, {2}));
    walker.play("tap Symbol6copy_116/mc Symbol6copy_116/s1*12 Symbol6copy_116/s2*3 Symbol6copy_116/s3*8");
    walker.play("tap Symbol6copy_116/s4*10\n expect puzzlesolved2 and holding tally-stick");
    walker.play("tap object20 backbtn main1 zoom4 s1/mc s1/s1*4 s1/s2 s1/s3*2 s1/s4*3");
    walker.play("expect puzzlesolved3 and not holding tally-stick");
}

// A board's solve is recorded at the move that decides it; the way back to its device is taken only from its view.
TEST(WoodcuttersCabin, ABoardLeftAtOnceAfterItsDecidingMoveIsSolvedAndItsDeviceOpen) {
    struct Case {
        const char* view;
        std::vector<std::string> flags;
        std::vector<std::string> moves;  ///< The last decides it.
        const char* solved;
        const char* device;  ///< In the parent close-up, and its open state.
        int open;
    };
    std::vector<std::string> swaps;
    for (int place = 1; place <= 13; ++place) {
        // The sky's places and the pines' first take their colours from the pines' and the drifts' places.
        swaps.push_back("zm10/a" + std::to_string(place));
        swaps.push_back("zm10/a" + std::to_string(place == 13 ? 26 : place + 13));
    }
    for (int place = 14; place <= 25; ++place) {
        swaps.push_back("zm10/a" + std::to_string(place));
        swaps.push_back("zm10/a" + std::to_string(place + 13));
    }
    const std::vector<Case> cases{
        {"zoom19",
         {"open20", "obj_hit17..19"},
         {"zm17/q1", "zm17/q2", "zm17/q3", "zm17/q4", "zm17/q5", "zm17/q1", "zm17/q2"},
         "puzzlesolved4",
         "Symbol16_160",
         15},
        {"zoom20", {"open20", "obj_hit10..12"}, swaps, "puzzlesolved8", "Symbol43_131", 14},
    };
    for (const Case& next : cases) {
        Game game;
        Walker walker(game, woodcuttersCabin);
        walker.continueFrom(savedIn(next.view, next.flags));
        for (std::size_t move = 0; move + 1 < next.moves.size(); ++move) walker.play("tap " + next.moves[move]);
        game.tap(next.moves.back());
        game.tap("backbtn");
        walker.play(std::string("expect ") + next.solved);
        EXPECT_EQ(game.state(next.device), next.open) << next.view;
        // Gone on to the scene before the board's wait is over, the player stays there.
        game.tap("backbtn");
        game.wait(std::chrono::milliseconds(2000));
        EXPECT_EQ(game.view(), next.view == std::string("zoom19") ? "main3" : "main2") << next.view;
    }
}

TEST(WoodcuttersCabin, TheNailedCrateTakesTheAxeAnywhereOnIt) {
    for (const Point where : {Point{586, 290}, Point{586, 460}, Point{760, 610}}) {  // its lid, and its front
        Game game;
        Walker walker(game, woodcuttersCabin);
        walker.continueFrom(savedIn("zoom5", {"open20"}, {8}));
        game.drag(game.touchPoint("pos1"), where);
        EXPECT_NO_THROW(walker.play("expect obj_hit2")) << where.x << " " << where.y;
    }
}

TEST(WoodcuttersCabin, ThirtyEightMilestonesFillTheBarToNinetyNine) {
    const std::vector<std::string> worked{"Clue1_saw", "Clue9_saw", "Clue13_saw", "Clue131_saw",
                                          "open1",     "open5",     "obj_hit4",   "obj_hit21..25"};
    struct Case {
        std::vector<std::string> more;
        int progress;
    };
    // The horn pane (obj_taken5) counts twice, and the birch bark looked at (Clue141_saw) not at all.
    const std::vector<Case> cases{
        {{"obj_taken1..27", "obj_hit1"}, 99},
        {{"obj_taken1..27", "Clue141_saw"}, 97},
        {{"obj_taken1..4", "obj_taken6..27", "obj_hit1"}, 94},
    };
    for (const Case& next : cases) {
        Game game;
        Walker walker(game, woodcuttersCabin);
        std::vector<std::string> flags = worked;
        flags.insert(flags.end(), next.more.begin(), next.more.end());
        walker.continueFrom(savedIn("main2", flags));
        walker.play("expect progress " + std::to_string(next.progress));
    }
}

TEST(WoodcuttersCabin, EveryKindIsNamedWithTheRoomsSixWordsInThePlayersLanguage) {
    struct Case {
        const char* index;  ///< The player's language, or none chosen.
        const char* language;
        std::vector<std::string> names;  ///< Of a clue, the shovel, a bear, a token and a log: a page of the strip.
    };
    const std::vector<Case> cases{
        {"", "", {"Clue", "Shovel", "Object", "Button", "Wood"}},
        {"7", "italian", {"Indizio", "Pala", "Oggetto", "Pulsante", "Legno"}},
        {"22", "hindi", {"सुराग", "फावड़ा", "वस्तु", "बटन", "लकड़ी"}},
    };
    for (const Case& next : cases) {
        Game game;
        Walker walker(game, woodcuttersCabin);
        chooseLanguage(game, next.index, next.language);
        walker.continueFrom(savedIn("main1", {"open20"}, {6, 3, 16, 12, 17}));
        EXPECT_EQ(slotNames(game, next.names.size()), next.names) << next.language;
    }
}

}  // namespace
}  // namespace vaultmere::test
