// How a room and the level host meet. The level host opens a room with its standing and its events, and then tells it
// what happens through its LevelEntry; the room reads nothing else of the shell, and reports only these events.
#pragma once

#include <functional>

#include "commonui/play_bar.h"
#include "core/level_saves.h"

namespace vaultmere::room {

/// A button of the room that it answers in part, and then hands on.
enum class Request {
    EarnCoins,  ///< The play bar's coins, once the room has put its hints away.
    Pause,      ///< The play bar's pause button, once the room has fallen silent: the level host shows its overlay.
    Leave,      ///< The start view's home button. The room may be destroyed in the call.
};

/// How a paid hint was settled.
enum class Payment {
    Refused,     ///< The player gave up.
    PaidNow,     ///< A coin flies to the hint button before it shows.
    PaidBefore,  ///< It shows at once.
};

/// What a room is told as it opens.
struct Standing {
    int level = 0;
    core::LevelSave save;  ///< The level's save object, Game<n>; never null.
    /// The level host's, which the room shows in each playthrough and whose room buttons it wires.
    commonui::PlayBar& bar;
    bool highlighted = false;  ///< Whether the scenes mark what can be tapped.
};

/// What a room reports.
struct RoomEvents {
    /// It has written its state into this save object, to be kept.
    std::function<void(const core::LevelSave& save)> stored;
    /// The progress in percent, at most 100.
    std::function<void(int percent)> progress;
    /// It is at its end view: the level-complete panel goes up over it.
    std::function<void()> completed;
    /// Answered at most once.
    std::function<void(int hintId, std::function<void(Payment)> answer)> hintWanted;
    std::function<void(Request request)> requested;
};

}  // namespace vaultmere::room
