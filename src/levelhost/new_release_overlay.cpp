/*
 * Shows an advertising card from the second session on, and puts a question before the store link
 * that its button leads to.
 */
#include "levelhost/new_release_overlay.h"

namespace vaultmere::levelhost {

NewReleaseOverlay::NewReleaseOverlay(core::Context& context, services::Analytics& analytics,
                                     StoreLinkConfirm& storeLink)
    : context_(context),
      analytics_(analytics),
      storeLink_(storeLink),
      card_(context, "newRelease"),
      scope_(context.stage) {
    scope_.onTap(card_["newReleaseButton"], [this] { openStore(); });
}

void NewReleaseOverlay::show() {
    if (*context_.player.SessionNumber > 1) card_.show();
}

void NewReleaseOverlay::openStore() {
    context_.sounds.click();
    storeLink_.confirm(context_.settings.text("otherGames.newReleaseLink"));
    // Sent as soon as the question is up, so it counts taps on the card, whether the player then
    // answers Yes or No.
    analytics_.send(services::events::logNewReleaseEvent, context_.settings.text("otherGames.newReleaseName"));
}

}  // namespace vaultmere::levelhost
