// What the economy asks of the level host and the shell.
#pragma once

#include <functional>

namespace vaultmere::economy {

/// None of them is called while the economy is being made.
struct Hooks {
    // The game page's.
    std::function<bool()> levelLoaded;
    std::function<void()> pauseLevel;         ///< A room in play falls silent, and is stored.
    std::function<bool()> resumeLevel;        ///< False if no level is loaded.
    std::function<void()> highlightSwitched;  ///< After it has been bought or switched; the room shows it.
    std::function<bool()> inScene;            ///< Whether the level shows one of its scenes.

    std::function<void(bool)> showSpinReady;  ///< On the title page's wheel button.
    std::function<void()> hidePauseOverlay;   ///< The one that a room's pause button shows.
    std::function<void()> invite;             ///< The earn panel's invitation button.
};

}  // namespace vaultmere::economy
