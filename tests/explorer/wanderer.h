// A player who does anything, in any order, and rarely waits for the last thing to finish.
#pragma once

#include <random>

#include "explorer/hint_follower.h"

namespace vaultmere::explorer {

class Wanderer {
public:
    Wanderer(Visitor& visitor, const LevelNotes& notes, unsigned seed)
        : visitor_(visitor), notes_(notes), follower_(visitor, notes), random_(seed) {}

    /// Stops after a number of moves that the seed decides, or at the end of the level.
    void wander();

private:
    void move();

    void tapSomething();
    void tapAnywhere();
    void dropAnItem();
    void dragAnywhere();
    void tryAPuzzle();
    void pressAControl();
    void stepBack() { visitor_.stepBack(); }
    void followAHint() { follower_.followOneHint(); }
    void leaveTheLevel() { visitor_.leaveAndContinue(); }
    void killTheGame();

    /// The standard distributions differ between libraries, and a seed must mean the same everywhere.
    std::size_t below(std::size_t bound) { return random_() % bound; }
    Point anywhere();
    /// Null if the clip has no part that is shown and passes the test.
    stage::Clip* anyPartOf(stage::Clip& clip, bool (*test)(const stage::Clip&));

    Visitor& visitor_;
    const LevelNotes& notes_;
    HintFollower follower_;
    std::mt19937 random_;
};

}  // namespace vaultmere::explorer
