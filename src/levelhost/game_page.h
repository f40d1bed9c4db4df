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
        std::function<void()> enter;                       ///< Runs at every visit.
        std::function<void(room::LevelEntry&)> completed;  ///< The room has shown its level-complete panel.
        std::function<void()> chooseLanguage;
        std::function<void()> rate;
    };

    GamePage(core::Context& context, core::LevelSaves& saves, services::Services& services, economy::Economy& economy,
             LevelFiles& files, Hooks hooks);

    /// The level being played; null while there is none.
    room::LevelEntry* room() const { return MainRefMc_.get(); }

    /// Saves the level and leaves it for the level select. Safe inside a call from the room.
    void MainMenu() override;
    void hidePause() { pause_.hide(); }
    /// Shows the room again after the language panel, if one is loaded.
    void languageChosen();

private:
    void enter();
    void loadComple(std::shared_ptr<const room::Level> level);  ///< Starts a level that has been read.

    core::LevelSave levelSave(int /*level*/) override { return levelSave_; }
    void storeData1(const core::LevelSave& save) override { saves_.storeData1(save); }
    void shared_object(int level) override;
    void DatabaseRequest(int level, int progress) override;
    void showPause() override { pause_.show(); }
    void main_langfun() override;
    void rFun() override { hooks_.rate(); }

    void earnCoins() override { economy_.earnPanel.earnCoins(); }
    bool hintPaid(int level, int zoomID) const override { return economy_.hints.hintPaid(level, zoomID); }
    void deductHint1PuzzleCoins(std::function<void(bool)> answer, int level, int zoomID, int ComeId) override;
    int walkthroughPrice() const override { return economy_.walkthrough.price(); }
    void deductWalkthroughCoins1() override { economy_.walkthrough.deductWalkthroughCoins1(); }
    bool glitter_on() const override { return economy_.highlight.glitter_on(); }
    commonui::HighlightLook highlightLook() const override { return economy_.highlight.look(); }
    void gliteronofffun() override { economy_.highlight.gliteronofffun(); }

    stage::ClipPtr exitPromotion() override;
    int promocategory() const override;
    void TonewPromotion() override;
    void offlineGplay_btn_clicked() override;

    core::Context& context_;
    core::LevelSaves& saves_;
    services::Services& services_;
    economy::Economy& economy_;
    Hooks hooks_;
    LevelLoader loader_;
    BackgroundDownloads background_;
    PauseOverlay pause_;

    stage::ClipPtr MC1_ = stage::Clip::group("MC1");  ///< Holds the room.
    std::shared_ptr<room::LevelEntry> MainRefMc_;
    core::LevelSave levelSave_;

    core::Saved<bool> initial_level_loaded_;  ///< A level has been loaded at least once.
    core::Saved<bool> OTL_Complete_;          ///< The first level has had its cloud-save check.
    core::SavedList<int> isWaitingTimeArr_;   ///< Every level that has been started.
};

}  // namespace vaultmere::levelhost
