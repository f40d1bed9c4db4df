// Going to the background or under a full-screen advert, and coming back.
#pragma once

#include <chrono>

#include "core/dialog.h"
#include "economy/hooks.h"

namespace vaultmere::economy {

class AppPause {
public:
    /// Takes over the life cycle's deactivate and activate events. `backAfterLong` runs at an activation that ends an
    /// absence of three minutes or more.
    AppPause(core::Context& context, const Hooks& hooks, std::function<void()> backAfterLong);

    /// Silences and saves the game, takes a running room's controls away and shows the pause popup.
    void pauseGame();
    /// Undoes pauseGame.
    void resumeGame();

    bool inBackground() const { return isAppInBackground_; }

    /// For a player who has gone idle: silences the game and pauses the room. Nothing calls it at present.
    void pauseIdlePlayer();

private:
    void cameBack();

    core::Context& context_;
    const Hooks& hooks_;
    std::function<void()> backAfterLong_;
    core::Dialog popupMc_;
    std::chrono::milliseconds deActivatedate_{0};  ///< When the last pause began.
    bool isAppInBackground_ = false;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
