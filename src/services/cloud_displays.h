// What the player sees while the cloud is being read or written.
#pragma once

#include "core/panel.h"

namespace vaultmere::services {

/// Slides in at the screen's left edge.
class SaveIndicator {
public:
    explicit SaveIndicator(core::Context& context);

    /// For a few seconds at most.
    void show();
    void end();

private:
    const platform::GameServices& services_;
    core::Panel saveMc_;
    stage::Scope scope_;
};

/// Covers the screen during a manual check.
class RetrievePopup {
public:
    explicit RetrievePopup(core::Context& context);

    void show();
    /// The check is over with nothing to choose: says so, and offers the close button.
    void showNothingRetrieved();
    void hide() { RT_POP_.hide(); }

private:
    void setWaiting(bool waiting);

    core::Panel RT_POP_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
