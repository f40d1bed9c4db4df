// The back key, and the panel that it opens to ask before leaving a level or the game.
#pragma once

#include "core/panel.h"
#include "services/hooks.h"
#include "services/promotions/new_game_promotion.h"
#include "services/promotions/promotion_blocks.h"

namespace vaultmere::services {

class ExitPanel {
public:
    ExitPanel(core::Context& context, const Hooks& hooks, PromotionBlocks& promotions, NewGamePromotion& newGame);

    /// Until this is called, the back key closes the application.
    void takeBackKey();
    void open();

private:
    void backKey();
    void leave();
    void stay();

    core::Context& context_;
    const Hooks& hooks_;
    PromotionBlocks& promotions_;
    NewGamePromotion& newGame_;
    core::Panel exit_panel_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
