// What the pistol collector's manor does beside its walk: where its room's rules differ from the first room's.
#include <gtest/gtest.h>

#include "support/walker.h"
#include "walks/walk_file.h"

namespace vaultmere::test {
namespace {

constexpr int collectorsManor = 4;

TEST(CollectorsManor, AGameBegunWithPlayOverASaveEndsWithAReplayThatOffersOnlyPlay) {
    Game game;
    Walker walker(game, collectorsManor);
    walker.continueFrom(savedIn("zoom3", {"open20", "Clue3_saw"}));
    walker.play("expect view zoom3");
    game.pause();
    walker.enter();
    walker.play(walkOf("level04"));
    // Every other level asks a player who is not signed in to sign in, over the rating panel.
    walker.play("tap clm loginpopup/clbtn ratemepanel/no playagnbtn2");
    walker.play("expect view start\n expect hidden continue_btn\n expect shown play_btn");
}

TEST(CollectorsManor, FifteenMilestonesFillTheBarToNinetyNine) {
    const std::vector<std::string> most{"obj_hit1", "obj_hit2", "open2", "obj_taken1..11"};
    struct Case {
        std::vector<std::string> more;
        int progress;
    };
    // Everything but the front door reaches 14, and the door the 15th.
    for (const Case& next : {Case{{}, 93}, Case{{"open7"}, 99}}) {
        Game game;
        Walker walker(game, collectorsManor);
        std::vector<std::string> flags = most;
        flags.insert(flags.end(), next.more.begin(), next.more.end());
        walker.continueFrom(savedIn("main2", flags));
        walker.play("expect progress " + std::to_string(next.progress));
    }
}

TEST(CollectorsManor, AGameLeftWithTheDoorOpenButItsPanelUnclosedReopensThePanelAndEndsOnlyWhenItIsClosed) {
    Game game;
    Walker walker(game, collectorsManor);
    walker.continueFrom(savedIn("main5", {"open20", "open7", "obj_hit1..2", "task1", "task_show"}));
    // The bar shows the milestones reached, as the panel's 100 is recounted at once.
    walker.play("expect view main5\n expect shown taskcompl\n expect progress 19");
    walker.play("tap btclose\n expect view end");
}

// A puzzle's solve is recorded at the move that decides it; its opening is only shown while its view is.
TEST(CollectorsManor, ABoardLeftAtOnceAfterItsDecidingMoveIsSolvedAndOpenOnReturn) {
    struct Case {
        const char* view;
        std::vector<std::string> flags;
        std::vector<std::string> moves;  ///< The last decides it.
        const char* solved;
        const char* board;
        int open;
    };
    const std::vector<std::string> turns{"bt1", "bt6", "bt2", "bt6", "bt10", "bt10", "bt9", "bt8", "bt7", "bt8",
                                         "bt4", "bt5", "bt3", "bt4", "bt5",  "bt2",  "bt3", "bt1", "bt1"};
    const std::vector<Case> cases{
        {"zoom4",
         {"open20", "Clue3_saw"},
         {"a1", "a9", "a2", "a8", "a3", "a7", "a4", "a6"},
         "puzzlesolved2",
         "Symbol12copy3_61",
         12},
        {"zoom7", {"open20", "obj_hit18..19"}, turns, "puzzlesolved5", "zm18", 13},
    };
    for (const Case& next : cases) {
        Game game;
        Walker walker(game, collectorsManor);
        walker.continueFrom(savedIn(next.view, next.flags));
        for (std::size_t move = 0; move + 1 < next.moves.size(); ++move) walker.play("tap " + next.moves[move]);
        game.tap(next.moves.back());
        game.tap("backbtn");
        walker.play(std::string("expect ") + next.solved);
        walker.play(std::string("tap ") + next.view);
        EXPECT_EQ(game.state(next.board), next.open) << next.view;
    }
}

// The room's own list of names had the first door key read "Magnifier" and no name for the pistols: every language
// now names the eight things by what they are.
TEST(CollectorsManor, EveryLanguageNamesThePistolsAndTheKeys) {
    struct Case {
        const char* index;  ///< The player's language, or none chosen.
        const char* language;
        std::vector<std::string> names;  ///< Of the wood, the iron key and a pistol.
    };
    const std::vector<Case> cases{
        {"", "", {"Wood", "Key", "Pistol"}},
        {"1", "english", {"Wood", "Key", "Pistol"}},
        {"5", "german", {"Holz", "Schlüssel", "Pistole"}},
        {"19", "Chinesetraditional", {"木頭", "鑰匙", "手槍"}},
    };
    for (const Case& next : cases) {
        Game game;
        Walker walker(game, collectorsManor);
        chooseLanguage(game, next.index, next.language);
        walker.continueFrom(savedIn("main1", {"open20", "obj_taken1", "obj_taken4", "obj_taken8"}, {1, 4, 8}));
        EXPECT_EQ(slotNames(game, next.names.size()), next.names) << next.language;
    }
}

}  // namespace
}  // namespace vaultmere::test
