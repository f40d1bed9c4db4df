// What the captain's house does beside its walk: where its room's rules differ from the first room's.
#include <gtest/gtest.h>

#include "support/walker.h"

namespace vaultmere::test {
namespace {

constexpr int captainsHouse = 2;

Json saveWith(const std::string& view, const std::vector<std::string>& flags) {
    Json save{{"currentlabel", view}};
    for (const auto& range : flags) {
        for (const auto& flag : room::expandRange(range)) save[flag] = true;
    }
    return save;
}

TEST(CaptainsHouse, AFinishedGameEndsAtOnceOnContinueAndItsReplayOffersOnlyPlay) {
    Game game;
    Walker walker(game, captainsHouse);
    // Left while the task panel showed both tasks done.
    walker.continueFrom(saveWith("main3", {"task1..2", "obj_hit1"}));
    walker.play("expect view end\n expect shown mcGameCong");
    walker.play("tap clm ratemepanel/no playagnbtn2");
    walker.play("expect view start\n expect hidden continue_btn");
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
        walker.continueFrom(saveWith("main1", flags));
        walker.play("expect progress " + std::to_string(next.progress));
    }
}

TEST(CaptainsHouse, ClosingTheGreenBottleAfterTheBlueOneIsOutTakesTheGreenOneAway) {
    Game game;
    Walker walker(game, captainsHouse);
    Json save = saveWith("main3", {"obj_taken5", "open3"});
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

}  // namespace
}  // namespace vaultmere::test
