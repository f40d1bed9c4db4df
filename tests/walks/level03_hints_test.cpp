// Where the smugglers' cellar's hint ladders lead elsewhere than a plain reading would: each case is a game in which
// that step decides the hint.
#include <gtest/gtest.h>

#include "support/walker.h"

namespace vaultmere::test {
namespace {

constexpr int smugglersCellar = 3;

/// Everything before the casket's blade, and then these: the guineas and the toll board's diamond, the brandy cask read
/// and opened, the shell button, the scrap read and the tinderbox opened, the lantern lit and the crowbar used on the
/// crate; the hacksaw taken, with its task seen.
std::vector<std::string> onTheRoad(const std::vector<std::string>& more) {
    std::vector<std::string> flags{"obj_taken4..6", "obj_taken8..13", "obj_taken15..18", "obj_taken21", "obj_taken65",
                                   "obj_hit4..5",   "open3",          "open10",          "Clue2_saw",   "Clue8_saw",
                                   "task1",         "task1_show",     "task_show"};
    flags.insert(flags.end(), more.begin(), more.end());
    return flags;
}

TEST(SmugglersCellar, ItsLaddersPointAtNothingThatIsGoneAndAskForNothingNotYetOwned) {
    constexpr int hacksaw = 5;
    constexpr int diamond = 16;
    struct Case {
        const char* why;
        const char* view;
        std::vector<std::string> flags;
        std::vector<int> kinds;  ///< One of each in the slots.
        const char* first;       ///< What the player does before asking.
        const char* hint;
    };
    const std::vector<Case> cases{
        {"the signal cupboard, opened without reading the scrap, still gives its tinderbox",
         "main3",
         {"obj_taken10", "obj_taken12", "obj_taken18", "Clue8_saw", "puzzlesolved5"},
         {},
         "",
         "glow 10"},
        {"the brandy cask, opened without reading the plan, still gives its button and diamond",
         "main2",
         {"obj_taken6", "obj_taken8", "obj_taken16", "Clue8_saw", "puzzlesolved8"},
         {},
         "",
         "glow 15"},
        {"the captain's cask, opened without the lantern lit, hides the lantern, which is not asked for",
         "main3",
         {"obj_taken10", "obj_taken13", "obj_taken18", "puzzlesolved6"},
         {},
         "",
         "hand 52"},
        // Before the knocker door is open, the way to it, not the firestick or a code that cannot work yet.
        {"the signal cupboard waits for the knocker door", "zoom10", {"Clue8_saw"}, {}, "tap yy/mc", "glow 9"},
        {"the lantern waits for the knocker door", "zoom11", {"Clue8_saw"}, {}, "", "glow 9"},
        {"the captain's cask waits for the knocker door", "zoom12", {"Clue8_saw"}, {}, "", "glow 9"},
        {"the hacksaw waits for the knocker door",
         "main1",
         {"obj_taken5", "obj_taken6", "obj_taken8..10", "obj_taken15..18", "obj_taken21", "obj_taken65", "open3",
          "Clue8_saw", "task1", "task1_show", "task_show"},
         {hacksaw},
         "inspect hacksaw",
         "glow 9"},
        // The blade is not asked for while the casket still lacks a diamond.
        {"the hacksaw waits for the crate's diamond",
         "main1",
         onTheRoad({"obj_taken22"}),
         {hacksaw},
         "inspect hacksaw",
         "glow 40"},
        {"the hacksaw waits for the rosette's diamond",
         "main1",
         onTheRoad({"obj_taken20"}),
         {hacksaw},
         "inspect hacksaw",
         "glow 16"},
        {"a spare diamond is not asked for once every setting is full",
         "zoom17",
         onTheRoad({"obj_taken20", "obj_taken22", "obj_hit13..16"}),
         {diamond},
         "",
         "hand 32"},
    };
    for (const Case& next : cases) {
        Game game;
        Walker walker(game, smugglersCellar);
        Json save = savedIn(next.view, next.flags, next.kinds);
        save["open20"] = true;
        walker.continueFrom(save);
        walker.play(next.first);
        const std::string hint = std::string(game.hint().kind) + " " + std::to_string(game.hint().number);
        EXPECT_EQ(hint, next.hint) << next.why;
    }
}

}  // namespace
}  // namespace vaultmere::test
