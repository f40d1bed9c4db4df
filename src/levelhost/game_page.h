// The screen on which a level is loaded and played, and the shell as its room sees it.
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

class GamePage : private room::Host {
public:
    struct Hooks {
        std::function<void()> enter;  ///< Runs at every visit.
        /// The room has put up its level-complete panel.
        std::function<void(int level, stage::Clip& panel)> completed;
        std::function<void()> chooseLanguage;
        std::function<void()> rate;
    };

    GamePage(core::Context& context, core::LevelSaves& saves, services::Services& services, economy::Economy& economy,
             LevelFiles& files, Hooks hooks);

    /// The level being played; null while there is none.
    room::LevelEntry* room() const { return MainRefMc_.get(); }
    /// The level of the last visit.
    int level() const override { return level_; }

    /// Saves the level and leaves it for the level select. Safe inside a call from the room.
    void leaveLevel();
    /// Starts the level again from its start view, over an empty save.
    void replay();
    void showCoins();
    void hidePause() { pause_.hide(); }
    /// Shows the room again after the language panel, if one is loaded.
    void languageConfirmed();

private:
    void enter();
    void startLevel(std::shared_ptr<const room::Level> level);  ///< Once it has been read.
    /// Stores the room's save, as a pause begins to, if it has changed since it was last stored.
    void storeChanges();

    core::LevelSave save() const override { return levelSave_; }
    bool languageChosen() const override { return !context_.language.indexText().empty(); }
    core::SoundSwitches switches() const override { return context_.sounds.switches(); }
    int coins() const override { return economy_.coins.balance(); }
    int walkthroughPrice() const override;
    int hintPrice() const override { return economy::HintCharge::REQUIRED_HINT_PUZZLE_COINS; }
    commonui::HighlightLook highlight() const override;
    bool hintPaid(int hintId) const override;

    void store(const core::LevelSave& save) override { saves_.store(level_, save); }
    void progress(int percent) override;
    void hintWanted(int hintId, int kind, std::function<void(bool paid)> answer) override;
    void completed(stage::Clip& panel) override;
    void asked(room::Request request) override;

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
    std::shared_ptr<room::LevelEntry> MainRefMc_;
    core::LevelSave levelSave_;

    core::Saved<bool> initial_level_loaded_;  ///< A level has been loaded at least once.
    core::Saved<bool> OTL_Complete_;          ///< The first level has had its cloud-save check.
    core::SavedList<int> isWaitingTimeArr_;   ///< Every level that has been started.
    stage::Scope playing_;                    ///< Ends when the level is left.
};

}  // namespace vaultmere::levelhost
