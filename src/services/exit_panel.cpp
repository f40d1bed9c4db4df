/*
 * Makes the back key a toggle for the exit panel, whose two buttons either leave or close it. What
 * leaving means depends on whether a level is loaded: with one, the player goes to the title
 * screen; without one, the application is deactivated and then exits.
 */
#include "services/exit_panel.h"

namespace vaultmere::services {

ExitPanel::ExitPanel(core::Context& context, const Hooks& hooks, PromotionBlocks& promotions, NewGamePromotion& newGame)
    : context_(context),
      hooks_(hooks),
      promotions_(promotions),
      newGame_(newGame),
      exit_panel_(context, "exit_panel"),
      scope_(context.stage) {
    scope_.onTap(exit_panel_["exit_btn"], [this] { leave(); });
    scope_.onTap(exit_panel_["enter_inside"], [this] { stay(); });
}

void ExitPanel::takeBackKey() {
    context_.platform.lifeCycle.back = scope_.guard([this] { backKey(); });
}

void ExitPanel::backKey() {
    // Runs before the toggle, so a press while the store question is open hides it and also opens
    // or closes the panel.
    hooks_.hideStoreConfirm();
    if (exit_panel_.visible()) {
        exit_panel_.hide();
    } else {
        open();
    }
}

void ExitPanel::open() {
    // Exactly one of skp and skip1 is visible, chosen anew at each opening.
    exit_panel_["skp"].setVisible(!hooks_.levelLoaded());
    exit_panel_["skip1"].setVisible(hooks_.levelLoaded());
    exit_panel_.show();
    if (hooks_.atEndView()) {
        promotions_.fillOffline(exit_panel_.clip());  // The one card stays with the level-end panel.
    } else {
        promotions_.fillExitPanel(exit_panel_.clip());
        // Advances only packages whose cards were laid out, which fillOffline() does not do.
        promotions_.shown();
    }
}

void ExitPanel::leave() {
    context_.sounds.click();
    if (hooks_.levelLoaded()) {
        hooks_.leaveLevel();
        newGame_.checkOnLeaving();
        context_.screens.goTo(core::Screen::Title);
    } else {
        context_.platform.lifeCycle.deactivate();  // Saves, as going to the background does.
        context_.platform.lifeCycle.exit();
    }
}

void ExitPanel::stay() {
    context_.sounds.click();
    exit_panel_.hide();
}

}  // namespace vaultmere::services
