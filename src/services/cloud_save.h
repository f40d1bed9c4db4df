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
    /// The flow that a load of the cloud copy belongs to, which decides what its comparison may do.
    enum class Purpose {
        FirstCheck,  ///< A device's first connection: a copy that is ahead is adopted without asking.
        AutoSave,    ///< After progress: the player is asked about a copy that is ahead.
        Manual,      ///< The settings panel's cloud button: the player is always asked.
    };
    enum class Decision { Upload, Adopt, Ask };

    /// Equal counts keep the local state.
    static Decision decide(Purpose purpose, int cloudLevels, int localLevels);

    CloudSave(core::Context& context, const Hooks& hooks, Account& account, NotificationStrip& strip);

    /// At a device's first connection: uploads, or silently adopts a copy that is ahead.
    void checkOnFirstConnection();
    /// After progress: uploads, or asks the player about a copy that is ahead.
    void saveAfterProgress();
    /// The settings panel's cloud button: always asks.
    void checkByHand();

private:
    void startAutoSave();
    void load();
    void open();
    void create();
    void fillEmptySavedGame();
    void compare(const std::string& payload);
    void ask(CloudChooser::Mode mode);
    void carryOut(CloudChooser::Choice choice);
    void adopt();
    void upload();
    /// Ends the operation that runs, whatever it was.
    void fail(const std::string& reason);
    /// The load of that flow is over, or never began.
    void endFlow(Purpose flow);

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
    /// Of the load that runs or comes next. A load that no other flow claims asks, as the cloud button's does; an
    /// auto-save that had to create the saved game holds it until its upload ends.
    Purpose purpose_ = Purpose::Manual;
    bool loading_ = false;
    bool saving_ = false;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
