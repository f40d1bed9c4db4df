/*
 * Pays a fixed reward when the claim button is pressed, then lets a picture fly, refreshes the
 * shown balances and hides the popup. Each offer binds the button to its currency and the claim
 * unbinds it, so one offer pays once.
 */
#include "economy/reward_popup.h"

#include "economy/rewarded_video.h"

namespace vaultmere::economy {
namespace {

constexpr std::chrono::milliseconds lingering{800};

int rewardIn(Currency currency) {
    return currency == Currency::Coins ? WATCH_VIDEO_COINS : NEW_WATCH_VIDEO_KEYS;
}

}  // namespace

RewardPopup::RewardPopup(core::Context& context)
    : context_(context), wallet_(context.wallet), rewardpop_(context, "rewardpop"), scope_(context.stage) {}

void RewardPopup::offer(Currency currency) {
    // Drops the handler of an unclaimed offer, and a hide still pending from the last one, which
    // would close this popup early.
    scope_.clear();
    rewardpop_.clip().goTo(currency == Currency::Coins ? "coins" : "key");
    rewardpop_["xtxt"].setNumber(rewardIn(currency));
    showBalances();
    scope_.onPress(rewardpop_["clm1"], [this, currency] { claim(currency); });
    rewardpop_.show();
}

void RewardPopup::claim(Currency currency) {
    context_.sounds.click();
    scope_.off(rewardpop_["clm1"], stage::Touch::Press);
    wallet_.add(rewardIn(currency), currency);
    // Committed before the animation starts, so the reward does not depend on the flight reaching
    // its end.
    wallet_.commit();
    context_.sounds.playEffect("coincollect");
    core::fly(scope_, rewardpop_[currency == Currency::Coins ? "coin1" : "key1"], [this] { landed(); });
}

void RewardPopup::landed() {
    showBalances();
    scope_.after(lingering, [this] { rewardpop_.hide(); });
}

void RewardPopup::showBalances() {
    rewardpop_["txtCoins"].setNumber(wallet_.balance());
    rewardpop_["TtxtKey"].setNumber(wallet_.balance(Currency::Keys));
}

}  // namespace vaultmere::economy
