// The shell as a room sees it: its parentContainer. The level number, the coin balance and the two sound switches are
// read from the core::Context.
#pragma once

#include <functional>

#include "commonui/root_access.h"
#include "core/level_saves.h"

namespace vaultmere::room {

class Host : public commonui::RootAccess {
public:
    /// The level's Game<n>; never null.
    virtual core::LevelSave levelSave(int level) = 0;
    virtual void storeData1(const core::LevelSave& save) = 0;

    /// Records the level's completion, and fills and wires the room's mcGameCong. The room stops all sound after it.
    virtual void shared_object(int level) = 0;
    /// Sets progressbarcount and reports it.
    virtual void DatabaseRequest(int level, int progress) = 0;

    virtual bool glitter_on() const = 0;  ///< Object highlighting is on.
    virtual void earnCoins() = 0;         ///< Opens the earn panel on its coins tab.
    virtual void showPause() = 0;         ///< Shows pauseMc.

    /// Whether ZSarrShownHint holds the key of this hint.
    virtual bool hintPaid(int level, int zoomID) const = 0;
    /// Answers at most once: true when the hint is paid for (hintvar), false when the player gives up.
    virtual void deductHint1PuzzleCoins(std::function<void(bool)> answer, int level, int zoomID, int ComeId) = 0;
};

}  // namespace vaultmere::room
