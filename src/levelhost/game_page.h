// The screen on which a level is loaded and played: it opens the room, owns its play bar and its level-complete panel,
// and answers what the room reports.
#pragma once

#include <functional>
#include <memory>

#include "economy/economy.h"
#include "levelhost/background_downloads.h"
#include "levelhost/level_loader.h"
#include "levelhost/pause_overlay.h"
#include "room/level_entry.h"
#include "services/services.h"

namespace vaultmere::levelhost {

class GamePage {
public:
    struct Hooks {
        std::function<void()> enter;  ///< Runs at every visit.
        /// The level-complete panel is up, to be filled and wired.
        std::function<void(int level, stage::Clip& panel)> completed;
        std::function<void()> chooseLanguage;
        std::function<void()> rate;
    };

    GamePage(core::Context& context, core::LevelSaves& saves, services::Services& services, economy::Economy& economy,
             LevelFiles& files, Hooks hooks);

    /// The level being played; null while there is none.
    const room::LevelEntry* room() const { return room_.get(); }
    /// The level of the last visit.
    int level() const { return level_; }

    /// Saves the level and leaves it for the level select. Safe inside a call from the room.
    void leaveLevel();
    /// Starts the level again from its start view, over an empty save.
    void replay();
    void hidePause() { pause_.hide(); }
    /// Shows the room again after the language panel, if one is loaded.
    void languageConfirmed();

    // For the economy.

    /// The game goes to the background: a room in play falls silent and is stored.
    void pauseLevel();
    /// The game comes back; false if no level is loaded.
    bool resumeLevel();
    /// Highlighting has been bought, or switched.
    void highlightSwitched();

private:
    void enter();
    void startLevel(std::shared_ptr<const room::Level> level);  ///< Once it has been read.
    room::RoomEvents roomEvents();
    void wireBar();
    void completed();
    void requested(room::Request request);
    /// Stores the room's save, as a pause begins to, if it has changed since it was last stored.
    void storeChanges();

    core::Context& context_;
    core::LevelSaves& saves_;
    services::Services& services_;
    economy::Economy& economy_;
    Hooks hooks_;
    LevelLoader loader_;
    BackgroundDownloads background_;
    PauseOverlay pause_;

    stage::ClipPtr MC1_ = stage::Clip::group("MC1");  ///< Holds the room.
    int level_ = 0;
    std::unique_ptr<commonui::PlayBar> bar_;
    std::shared_ptr<room::LevelEntry> room_;
    stage::ClipPtr completePanel_;  ///< mcGameCong, over the room at its end view.

    core::Saved<bool> initial_level_loaded_;  ///< A level has been loaded at least once.
    core::Saved<bool> OTL_Complete_;          ///< The first level has had its cloud-save check.
    core::SavedList<int> isWaitingTimeArr_;   ///< Every level that has been started.
    stage::Scope playing_;                    ///< Ends when the level is left.
};

}  // namespace vaultmere::levelhost
