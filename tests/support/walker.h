// Plays a level by real touches, from a script. After each touch it waits until the room has come to rest.
//
//     tap zoom6 s1*2 backbtn       each clip in turn; *2 taps twice
//     drag v1 to hitmc1
//     use cog on s1 s2             drags the item from its slot to each clip in turn, turning pages to find it
//     inspect score-sheet
//     expect view main1
//     expect progress 99
//     expect shown ff              also: expect hidden
//     expect not holding knife     any condition that the level's tables could hold
//
// A line that starts with # is a comment.
#pragma once

#include "room/level.h"
#include "support/game.h"

namespace vaultmere::test {

/// A step that cannot be done, or an expectation that does not hold, throws std::runtime_error with its line.
class Walker : private room::Facts {
public:
    /// For a level that is built in.
    Walker(Game& game, int level);
    /// For a level that the test has bundled in the place of a built-in one.
    Walker(Game& game, int level, const std::filesystem::path& package);

    /// Launches the game, and goes through the title page and the level select to the level's start view.
    void enter();
    /// Installs a save of the level, enters, and taps Continue.
    void continueFrom(Json save);
    void play(const std::string& script);
    /// Stops after that many touches, each a tap or a drag, and skips the rest of the script. Gives the number made.
    int play(const std::string& script, int touches);

    /// How many touches, each a tap or a drag, a script makes.
    static int touches(const std::string& script);

    const room::Level& level() const { return *level_; }

    /// Turns to the item's page, and gives the name of its slot.
    std::string slotOf(const std::string& item);

private:
    using Words = std::vector<std::string>;

    bool flag(const std::string& name) const override;
    int held(const std::string& item) const override;
    int state(const std::string& clip) const override { return game_.state(clip); }

    int slotNumber(const std::string& item) const;
    void step(const Words& words);
    void tap(const std::string& word);
    void drag(const std::string& from, const std::string& to);
    bool holds(const Words& expectation);

    Game& game_;
    int number_;
    std::shared_ptr<const room::Level> level_;
    int touchesLeft_ = -1;  ///< None is counted while it is negative.
};

/// A save of a level in a view, with these flags set (a range such as obj_hit6..9 is each of its flags) and one unit of
/// each of these item kinds in the first slots.
Json savedIn(const std::string& view, const std::vector<std::string>& flags, const std::vector<int>& kinds = {});

/// Before the game is launched: a returning player who has chosen this language, by its index in the shell's list and
/// its name, or none while the index is empty.
void chooseLanguage(Game& game, const std::string& index, const std::string& language);

/// What the inventory's name box shows as the pointer rests over each of the first slots in turn.
std::vector<std::string> slotNames(Game& game, std::size_t slots);

}  // namespace vaultmere::test
