// What the economy asks of the level host and the shell.
#pragma once

#include <functional>

#include "room/level_entry.h"

namespace vaultmere::economy {

/// The room of the loaded level; null while there is none, and until it has been given access.
using CurrentRoom = std::function<room::LevelEntry*()>;

/// None of them is called while the economy is being made.
struct Hooks {
    CurrentRoom room;
    std::function<void()> showBalances;       ///< On the title page, the level select and in a level.
    std::function<void(bool)> showSpinReady;  ///< On the title page's wheel button.
    std::function<void()> hidePauseOverlay;   ///< The one that a room's pause button shows.
    std::function<void()> invite;             ///< The earn panel's invitation button.
};

}  // namespace vaultmere::economy
