// What the smugglers' cellar does beside its walk: where its room's rules differ from the first room's.
#include <gtest/gtest.h>

#include "support/walker.h"
#include "walks/walk_file.h"

namespace vaultmere::test {
namespace {

// Plays level 3 as a whole game to check what a finished game leaves on the start view, what the
// progress bar reads, and when a held item is used up. Each test has a Walker continue from a save
// built by savedIn, then runs short scripts whose steps act and check in order.
constexpr int smugglersCellar = 3;

TEST(SmugglersCellar, AGameBegunWithPlayOverASaveEndsWithAReplayThatOffersOnlyPlay) {
    Game game;
    Walker walker(game, smugglersCellar);
    walker.continueFrom(savedIn("zoom13", {"open20", "Clue13_saw"}));
    // Shows that the save was really taken up; otherwise the walk below might be replaying over
    // nothing.
    walker.play("expect view zoom13");
    game.pause();
    walker.enter();
    walker.play(walkOf("level03"));
    walker.play("tap clm ratemepanel/no playagnbtn2");
    walker.play("expect view start\n expect hidden continue_btn\n expect shown play_btn");
}

TEST(SmugglersCellar, FiftyFiveMilestonesFillTheBarToNinetyNine) {
    // A range such as obj_hit2..9 stands for each flag from 2 to 9. obj_hit1 is left out so that
    // the second case adds it alone, and the rise from 97 to 99 is its doing.
    const std::vector<std::string> most{"obj_hit2..9",      "obj_hit13..16", "obj_hit18..21", "obj_taken4..24",
                                        "obj_taken65",      "Clue2_saw",     "Clue8_saw",     "Clue18_saw",
                                        "open3..5",         "open8",         "open10",        "puzzlesolved1..2",
                                        "puzzlesolved4..10"};
    struct Case {
        std::vector<std::string> more;
        int progress;
    };
    // Everything but the gate reaches 54, and the gate the 55th.
    for (const Case& next : {Case{{}, 97}, Case{{"obj_hit1"}, 99}}) {
        Game game;
        Walker walker(game, smugglersCellar);
        std::vector<std::string> flags = most;
        flags.insert(flags.end(), next.more.begin(), next.more.end());
        walker.continueFrom(savedIn("main2", flags));
        walker.play("expect progress " + std::to_string(next.progress));
    }
}

TEST(SmugglersCellar, TheTinderboxStaysUntilItsFirestickIsTakenAndTheHacksawUntilItsBladeIs) {
    Game game;
    Walker walker(game, smugglersCellar);
    Json save = savedIn("main3", {"open20", "obj_taken5", "obj_taken7", "obj_taken11"});
    save["inv1"] = {true, 1, 11, 1};
    save["inv2"] = {true, 1, 5, 1};
    save["inv3"] = {true, 1, 7, 1};
    // The first look at each item only sets open2 or Clue2_saw, and the item stays. The tinderbox
    // goes when the firestick is taken, the hacksaw when the blade has been used and object14
    // tapped.
    walker.continueFrom(save);
    // The hacksaw was taken, so the task panel greets the game.
    walker.play(R"(tap btclose
                   inspect tinderbox
                   tap Symbol1copy18_202/mc closeBtn1
                   expect holding tinderbox and open2
                   inspect tinderbox
                   tap Symbol19_203/mc closeBtn1
                   expect holding firestick and obj_taken13 and not holding tinderbox
                   inspect hacksaw
                   expect Clue2_saw
                   tap closeBtn1
                   expect holding hacksaw
                   inspect hacksaw
                   use saw-blade on zm3
                   tap object14 closeBtn1
                   expect holding fitted-saw and not holding hacksaw
                   expect view main3)");
}

}  // namespace
}  // namespace vaultmere::test
