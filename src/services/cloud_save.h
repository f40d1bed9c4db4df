// Keeps the whole saved state in one saved game in the cloud. Of two copies, the one with more completed levels is
// ahead.
#pragma once

#include "services/account.h"
#include "services/cloud_chooser.h"
#include "services/cloud_displays.h"
#include "services/network_probe.h"

namespace vaultmere::services {

class CloudSave {
public:
    CloudSave(core::Context& context, const Hooks& hooks, Account& account, NotificationStrip& strip);

    /// At a device's first connection: uploads, or silently adopts a copy that is ahead.
    void checkOnFirstConnection();
    /// After progress: uploads, or asks the player about a copy that is ahead.
    void CheckNetBeforeSave();
    /// The settings panel's cloud button: always asks.
    void CheckSnapShots();

private:
    void AutoSave();
    void LoadSavedGames();
    void OpenSaveGame();
    void CreateSaveGame();
    void compare(const std::string& payload);
    void fillEmptySavedGame();
    void ask(CloudChooser::Mode mode);
    void carryOut(CloudChooser::Choice choice);
    void adopt();
    void UpdateSavedGames();  ///< The upload.
    void fail(const std::string& reason);

    core::Context& context_;
    const Hooks& hooks_;
    platform::GameServices& services_;
    Account& account_;
    NotificationStrip& strip_;
    SaveIndicator indicator_;
    RetrievePopup retrievePopup_;
    CloudChooser chooser_;
    NetworkProbe firstCheckProbe_;
    NetworkProbe autoSaveProbe_;

    core::Saved<bool> CloudCheck1_;  ///< The first check has been started on this device.
    std::string savedGame_;          ///< Its name.
    CloudCopy copy_;                 ///< From the last comparison.

    // A flow that finds its way blocked by these is dropped, not queued.
    bool isLoading_ = false;
    bool isSaving_ = false;
    bool isAutoCheck_ = false;  ///< The load belongs to the first check.
    bool LoadAndSave_ = false;  ///< The load belongs to an auto-save.
    stage::Scope scope_;
};

}  // namespace vaultmere::services
