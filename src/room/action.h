// Something that a level's tables make the room do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "room/condition.h"
#include "stage/pose.h"

namespace vaultmere::room {

struct Action {
    enum class Verb {
        Set,        ///< The flag `name`.
        Task,       ///< Completes task `number`.
        Remove,     ///< Takes item kind `number` out of the inventory.
        Play,       ///< The clip `name`, from state `number` to its last.
        Go,         ///< To the view `name`, or to lastFrame: back where an inspection view was opened.
        ShowTasks,  ///< Opens the task panel.
        Removel,    ///< Silences the room and takes its controls away, as the way out opens.
        GiveBack,   ///< Shows the inspected item in its slot again.
    };

    Verb verb = Verb::Set;
    std::string name;
    int number = 0;
    Condition when;
    stage::Duration after{0};  ///< A delayed action runs even if the player has left the view,
    bool inView = false;       ///< unless it is bound to the visit of the view.
};

/// Where an inspection view was opened: the room's lastFrame.
inline constexpr std::string_view lastFrame = "lastFrame";

using Actions = std::vector<Action>;

}  // namespace vaultmere::room
