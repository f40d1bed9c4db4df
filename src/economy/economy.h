// All the features of coins, paid helps, rewards and adverts, and the wiring between them.
#pragma once

#include "economy/app_open_advert.h"
#include "economy/daily_reward.h"
#include "economy/gift_box.h"
#include "economy/highlight.h"
#include "economy/hint_charge.h"
#include "economy/interstitials.h"
#include "economy/key_converter.h"
#include "economy/prize_wheel.h"
#include "economy/rate_me.h"
#include "economy/reward_popup.h"
#include "economy/walkthrough.h"

namespace vaultmere::economy {

struct Economy {
    Economy(core::Context& context, services::Analytics& analytics, services::PromotionBlocks& promotions,
            Hooks callbacks);

    /// For the first step of the start-up chain: asks for advert consent.
    void start();
    /// All but the daily check, whose turn the title page decides.
    void titleEntered();
    void levelSelectEntered();

    const Hooks hooks;
    core::Wallet& wallet_;
    SpentCoins spent;
    KeyConverter keyConverter;
    AppPause pause;
    AdvertConsent consent;
    Interstitials interstitials;
    AppOpenAdvert appOpenAdvert;
    RewardedVideo video;
    RewardPopup rewardPopup;
    EarnPanel earnPanel;
    HintCharge hints;
    Walkthrough walkthrough;
    Highlight highlight;
    DailyReward daily;
    PrizeWheel wheel;
    GiftBox giftBox;
    RateMe rateMe;

private:
    void startAdvertUnits();
    void payForVideo(bool atOnce);
    void earnPanelClosed(Selection selection);

    stage::Scope scope_;
};

}  // namespace vaultmere::economy
