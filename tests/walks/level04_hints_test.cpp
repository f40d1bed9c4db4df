// Where the pistol collector's manor's hint ladders lead elsewhere than a plain reading would: each case is a game in
// which that step decides the hint.
#include <gtest/gtest.h>

#include "support/walker.h"

namespace vaultmere::test {
namespace {

constexpr int collectorsManor = 4;
constexpr int pistol = 8;

/// The road up to the gallery key: the workshop open, the register read, every lock of the gun room and the workshop
/// solved and its pistol taken.
std::vector<std::string> allButTheSafe(const std::vector<std::string>& more) {
    std::vector<std::string> flags{"obj_taken1..6", "obj_taken8..10", "obj_hit1",  "obj_hit18..19", "iner1clue",
                                   "open1..4",      "Clue3_saw",      "Clue6_saw", "Clue9_saw",     "puzzlesolved1..6"};
    flags.insert(flags.end(), more.begin(), more.end());
    return flags;
}

TEST(CollectorsManor, ItsLaddersPointAtNothingThatIsGone) {
    struct Case {
        const char* why;
        const char* view;
        std::vector<std::string> flags;
        std::vector<int> kinds;  ///< One of each in the slots.
        const char* hint;
    };
    // The wall safe may be opened without a look at the portraits; its clue's hotspot is then hidden.
    const std::vector<Case> cases{
        {"the gallery, its safe opened unseen, waits for the key",
         "main4",
         allButTheSafe({"puzzlesolved7"}),
         {},
         "hand 15"},
        {"the safe, opened unseen, offers its pistol", "zoom12", allButTheSafe({"puzzlesolved7"}), {}, "hand 9"},
        {"the rack, its last pistol from a safe opened unseen, offers its key",
         "zoom13",
         allButTheSafe({"puzzlesolved7", "obj_taken11", "obj_hit6..9"}),
         {},
         "hand 10"},
        {"the safe not yet opened sends the player to the portraits", "zoom12", allButTheSafe({}), {}, "glow 15"},
        // The workshop's ladder sends the player back once its clues are seen; the hall must not send them in again.
        {"the hall, the workshop done but for locks of the gun room, leads back to the gun room",
         "main2",
         {"obj_taken1..6", "obj_taken8", "obj_taken11", "obj_hit1", "obj_hit18..19", "iner1clue", "open1..3",
          "Clue3_saw", "Clue6_saw", "Clue9_saw", "Clue11_saw", "puzzlesolved1..3", "puzzlesolved5", "puzzlesolved7"},
         {},
         "hand 14"},
        {"the rack asks first for the pistols in hand", "zoom13", allButTheSafe({}), {pistol}, "item 8"},
    };
    for (const Case& next : cases) {
        Game game;
        Walker walker(game, collectorsManor);
        Json save = savedIn(next.view, next.flags, next.kinds);
        save["open20"] = true;
        walker.continueFrom(save);
        const std::string hint = std::string(game.hint().kind) + " " + std::to_string(game.hint().number);
        EXPECT_EQ(hint, next.hint) << next.why;
    }
}

}  // namespace
}  // namespace vaultmere::test
