// A prop as the tables describe it: a clip that the player takes through stages, such as a lid and then a lock.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "room/action.h"

namespace vaultmere::room {

class Prop;
class Skin;

struct StagePlan {
    int to = 1;        ///< The state that the clip plays to when the stage is passed, and then rests in.
    Condition needs;   ///< Until it holds, a lock does not take its right answer.
    std::string sets;  ///< The flag that records the pass, if the stage has one.
    int consumes = 0;  ///< The item kind that the pass uses up, if any.
    Actions then;

    // What the stage's family decides.

    Condition passed = Condition::never();  ///< Whether a new visit of the view finds the stage behind it.
    stage::Duration pause{0};               ///< Between the deciding move and the opening.
    bool holdsInput = false;                ///< The room takes no input from the deciding move until the clip rests.
    std::function<std::unique_ptr<Skin>(Prop&)> makeSkin;
};

struct PropPlan {
    std::string clip;
    std::vector<StagePlan> stages;
    std::map<int, Actions> atState;  ///< Run as the clip plays into a state, but not when its look is restored.
};

}  // namespace vaultmere::room
