/*
 * Builds the economy's features and passes events between them. Consent comes first: its callback
 * sets up the advert units, and a finished video comes back here to be paid. Page entries clear
 * panels left over from play and refresh what the title page or level select shows. The features
 * know each other by references or by callbacks into this object, so it must stay where it was
 * made.
 */
#include "economy/economy.h"

namespace vaultmere::economy {

Economy::Economy(core::Context& context, services::Analytics& analytics, services::PromotionBlocks& promotions,
                 Hooks callbacks)
    : hooks(std::move(callbacks)),
      wallet_(context.wallet),
      spent(context),
      keyConverter(context),
      pause(context, hooks, [this] { appOpenAdvert.showIfLoaded(); }),
      consent(context, [this] { startAdvertUnits(); }),
      interstitials(context, analytics, pause, hooks),
      appOpenAdvert(context, analytics),
      video(context, analytics, pause, consent,
            {.dismissHintPanel = [this] { return hints.dismiss(); },
             .pay = [this](bool atOnce) { payForVideo(atOnce); }}),
      rewardPopup(context),
      earnPanel(context, video, [this](Selection selection) { earnPanelClosed(selection); }),
      hints(context, spent, earnPanel, video),
      walkthrough(context, earnPanel),
      highlight(context, analytics, earnPanel, hooks),
      daily(context, analytics, promotions),
      wheel(context, earnPanel, hooks),
      giftBox(context, earnPanel),
      rateMe(context, analytics),
      scope_(context.stage) {
    scope_.onPress(earnPanel["inviteshare"], hooks.invite);
}

void Economy::start() {
    consent.askForStatus();
}

void Economy::titleEntered() {
    walkthrough.dismiss();
    highlight.dismiss();
    rateMe.dismiss();
    wheel.titleEntered();
    giftBox.showNextBonus();
    keyConverter.offer();
}

void Economy::levelSelectEntered() {
    hints.dismiss();
    giftBox.showNextBonus();
}

void Economy::startAdvertUnits() {
    interstitials.setUp();
    video.setUp();
    appOpenAdvert.setUp();
}

// A video asked for from the hint panel pays coins straight to the balance. Any other leads to the
// reward popup, in the currency of the tab shown last.
void Economy::payForVideo(bool atOnce) {
    if (atOnce) {
        wallet_.add(WATCH_VIDEO_COINS);
        wallet_.commit();
    } else {
        rewardPopup.offer(earnPanel.tab());
    }
}

void Economy::earnPanelClosed(Selection selection) {
    hints.earnPanelClosed();
    if (selection == Selection::Walkthrough) earnPanel["mcGiftBox"].hide();
}

}  // namespace vaultmere::economy
