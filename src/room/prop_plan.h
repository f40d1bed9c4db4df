// A prop as the tables describe it: a clip that the player takes through stages, such as a lid and then a lock.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "room/action.h"

namespace vaultmere::stage {
class Clip;
}

namespace vaultmere::room {

class Prop;
class Skin;

/// A touch that works a stage out: a tap on a part of the prop's clip, or a drag of that part onto another.
struct Move {
    std::string part;
    std::string onto;           ///< Empty for a tap.
    stage::Duration wait{150};  ///< Before the next move, for what the touch set off.
};

/// The moves that take a stage from what its prop shows to its pass, as far as its rules can tell. The explorer plays
/// them, so that it needs to know no family.
using Solver = std::function<std::vector<Move>(stage::Clip& prop)>;

struct StepPlan {
    int to = 1;                 ///< The state that the clip plays to when the stage is passed, and then rests in.
    Condition needs;            ///< Until it holds, a lock does not take its right answer.
    std::string sets;           ///< The flag that records the pass, if the stage has one.
    std::vector<int> consumes;  ///< The item kinds that the pass uses up, if any.
    Actions then;
    std::string within;  ///< The part of the clip that holds the stage's parts, if not the clip itself.
    std::string stem;    ///< What the stage's numbered parts are called instead of s1, s2, ...

    // What the stage's family decides.

    Condition passed = Condition::never();  ///< Whether a new visit of the view finds the stage behind it.
    int from = 0;                           ///< Where the opening starts; 0 for the state after the one shown.
    stage::Duration moveLength{0};          ///< How long the deciding move takes to show; the pause follows it.
    stage::Duration pause{0};               ///< Between the end of the deciding move and the opening.
    bool holdsInput = false;                ///< The room takes no input from the deciding move until the clip rests.
    bool takesNeeds = false;                ///< Its skins ask Prop::ready, so `needs` means something to it.
    bool takesStem = false;                 ///< Its parts are numbered, so `stem` means something to it.
    bool takesParts = true;                 ///< It looks for parts, so `within` means something to it.
    bool neverPassed = false;               ///< It stays with its view, as a reveal does.
    int replaysFor = 0;  ///< An item kind that, dropped on the clip after its last stage, plays this opening again.
    std::function<std::unique_ptr<Skin>(Prop&)> makeSkin;

    // What the explorer is told.

    Solver solve;                           ///< Null where items, or taps that the hints point at, pass the stage.
    bool liesOver = false;                  ///< It covers its view until it is passed, as a note does.
    int usesUp = 0;                         ///< The item kind of which each of its flags uses up one unit.
    std::map<std::string, int> usesUpEach;  ///< Or, where its flags use up units of different kinds, each flag's.
    std::vector<std::string> marks;         ///< Flags that its moves set, where it is never passed, as a reveal's.
};

struct PropPlan {
    std::string clip;
    std::vector<StepPlan> steps;
    std::map<int, Actions> atState;  ///< Run as the clip plays into a state, but not when its look is restored.
    std::map<int, Actions> inState;  ///< Run as the clip plays into a state, and when a visit restores it there.
};

}  // namespace vaultmere::room
