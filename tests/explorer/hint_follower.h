// A player who has no idea of their own: they press the hint button and do what it shows.
#pragma once

#include "explorer/level_notes.h"
#include "explorer/visitor.h"

namespace vaultmere::explorer {

class HintFollower {
public:
    HintFollower(Visitor& visitor, const LevelNotes& notes) : visitor_(visitor), notes_(notes) {}

    void followOneHint();
    /// Throws a Fault if the hints do not lead to the end of the level.
    void finishLevel();

private:
    void putNotesAway();
    void awaitHint();
    stage::Clip* shown(const char* path);
    void followPicture(stage::Clip& panel);
    void followItemHint();
    void touchUnder(const stage::Clip& glow);
    void solveOrLeave(const Lock& lock);
    std::vector<const Lock*> openPuzzles();

    Visitor& visitor_;
    const LevelNotes& notes_;
};

}  // namespace vaultmere::explorer
