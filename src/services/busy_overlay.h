// Blocks the screen for a moment while the game is busy. The game does not start it at present.
#pragma once

#include "core/panel.h"

namespace vaultmere::services {

class BusyOverlay {
public:
    explicit BusyOverlay(core::Context& context) : LoaderAnim_(context, "LoaderAnim"), scope_(context.stage) {}

    /// Shows it; it goes by itself unless it is stopped sooner.
    void show() {
        LoaderAnim_.show();
        scope_.after(longestShowing, [this] { hide(); });
    }
    void hide() { LoaderAnim_.hide(); }

private:
    static constexpr stage::Duration longestShowing{2000};

    core::Panel LoaderAnim_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
