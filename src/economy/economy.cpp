#include "economy/economy.h"

namespace vaultmere::economy {

Economy::Economy(core::Context& context, core::LevelSaves& levelSaves, services::Analytics& analytics,
                 services::PromotionBlocks& promotions, Hooks callbacks)
    : hooks(std::move(callbacks)),
      coins(context, hooks),
      keyConverter(context, coins),
      pause(context, levelSaves, hooks, [this] { appOpenAdvert.showIfLoaded(); }),
      consent(context, [this] { startAdvertUnits(); }),
      interstitials(context, analytics, pause, hooks),
      appOpenAdvert(context, analytics),
      video(context, analytics, pause, consent,
            {.dismissHintPanel = [this] { return hints.dismiss(); },
             .pay = [this](bool atOnce) { payForVideo(atOnce); }}),
      rewardPopup(context, coins),
      earnPanel(context, coins, video, [this](Selection selection) { earnPanelClosed(selection); }),
      hints(context, coins, earnPanel, video),
      walkthrough(context, coins, earnPanel),
      highlight(context, analytics, coins, earnPanel, hooks),
      daily(context, analytics, promotions, coins),
      wheel(context, coins, earnPanel, hooks),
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

void Economy::payForVideo(bool atOnce) {
    if (atOnce) {
        coins.add(WATCH_VIDEO_COINS);
        coins.showAndSave();
    } else {
        rewardPopup.offer(earnPanel.tab());
    }
}

void Economy::earnPanelClosed(Selection selection) {
    hints.earnPanelClosed();
    if (selection == Selection::Walkthrough) earnPanel["mcGiftBox"].hide();
}

}  // namespace vaultmere::economy
