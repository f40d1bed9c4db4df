// Where the woodcutter's cabin's hint ladders lead elsewhere than a plain reading would: each case is a game in which
// that step decides the hint.
#include <gtest/gtest.h>

#include "support/walker.h"

namespace vaultmere::test {
namespace {

constexpr int woodcuttersCabin = 5;
constexpr int notebook = 1;
constexpr int tallyStick = 2;
constexpr int map = 4;

/// The road up to the tree cabinet: the knobs in the toy cupboard and its tally stick taken, the two chests it opens,
/// the crate split, the four bears on their mountain, the three tokens in the sky wheel and its ring solved, and the
/// breadboard and the birch bark taken.
std::vector<std::string> upToTheTreeCabinet(const std::vector<std::string>& more) {
    std::vector<std::string> flags{"obj_taken2",    "obj_taken6..11", "obj_taken15..22", "obj_hit2", "obj_hit6..9",
                                   "obj_hit13..19", "Clue1_saw",      "open2..3",        "open5",    "puzzlesolved1..4",
                                   "task1",         "task1_show",     "task_show"};
    flags.insert(flags.end(), more.begin(), more.end());
    return flags;
}

/// What the hint button would give in a game saved in that view, the letter put away, once the player has done `first`.
std::string hintIn(const std::string& view, const std::vector<std::string>& flags, const std::vector<int>& kinds,
                   const std::string& first) {
    Game game;
    Walker walker(game, woodcuttersCabin);
    Json save = savedIn(view, flags, kinds);
    save["open20"] = true;
    walker.continueFrom(save);
    walker.play(first);
    return std::string(game.hint().kind) + " " + std::to_string(game.hint().number);
}

// A lock takes its clue once the clue is held, read or not, and uses it up: the ladders must then not sell a hint for
// the clue that is gone, and give the step after it.
TEST(WoodcuttersCabin, ItsLaddersAskForNoClueThatALockHasUsedUpUnread) {
    struct Case {
        const char* why;
        const char* view;
        std::vector<std::string> flags;
        std::vector<int> kinds;  ///< One of each in the slots.
        const char* first;       ///< What the player does before asking.
        const char* hint;
    };
    const std::vector<Case> cases{
        {"the sawhorse chest, opened with the notebook unread, offers its log",
         "zoom15",
         {"obj_taken1", "puzzlesolved10"},
         {},
         "",
         "hand 15"},
        {"the tree cabinet, opened with the breadboard unread, offers its map",
         "zoom8",
         upToTheTreeCabinet({"Clue141_saw", "puzzlesolved5"}),
         {},
         "",
         "hand 8"},
        {"the forest panel, its tree cabinet opened with the birch bark unread, shows its answer",
         "zoom11",
         upToTheTreeCabinet({"Clue131_saw", "puzzlesolved5..6", "obj_taken4..5", "obj_hit3..4", "Clue9_saw"}),
         {map},
         "tap s2/mc",
         "picture 6"},
        {"the bears' mountain, both chests opened with the tally stick unread, sends the player to the clock's bear",
         "zoom6",
         {"obj_taken2", "obj_taken8", "obj_taken15..18", "obj_taken20..22", "obj_hit2", "obj_hit6..9", "Clue1_saw",
          "open2..3", "puzzlesolved1..3"},
         {},
         "",
         "glow 10"},
        // While the clue is still held, it is asked for.
        {"the sawhorse chest asks for the notebook in hand to be read",
         "zoom15",
         {"obj_taken1"},
         {notebook},
         "",
         "item 1"},
        {"the bears' mountain, one chest opened, asks for the tally stick in hand to be read",
         "zoom6",
         {"obj_taken2", "obj_taken8", "obj_taken15..18", "obj_taken20..22", "obj_hit2", "obj_hit6..9", "Clue1_saw",
          "open2", "puzzlesolved1..2"},
         {tallyStick},
         "",
         "item 2"},
    };
    for (const Case& next : cases) {
        EXPECT_EQ(hintIn(next.view, next.flags, next.kinds, next.first), next.hint) << next.why;
    }
}

// The snowshoe chest's flap falls shut at every visit, and a knock on the front door counts as lifting it too.
TEST(WoodcuttersCabin, TheSnowshoeChestsAnswerIsShownOnlyWithItsFlapUp) {
    const std::vector<std::string> flags{"obj_taken2", "obj_taken15..18", "Clue1_saw", "open5", "puzzlesolved1"};
    struct Case {
        const char* why;
        std::vector<std::string> more;
        const char* first;
        const char* hint;
    };
    const std::vector<Case> cases{
        {"never lifted, the flap is pointed at", {}, "", "hand 34"},
        {"lifted on an earlier visit, and shut again, the flap is pointed at once more", {"open2"}, "", "hand 34"},
        {"lifted, the answer is shown", {}, "tap Symbol6copy_116/mc", "picture 2"},
        {"once the chest is open, its bear", {"open2", "puzzlesolved2"}, "", "hand 2"},
    };
    for (const Case& next : cases) {
        std::vector<std::string> all = flags;
        all.insert(all.end(), next.more.begin(), next.more.end());
        EXPECT_EQ(hintIn("zoom3", all, {tallyStick}, next.first), next.hint) << next.why;
    }
}

}  // namespace
}  // namespace vaultmere::test
