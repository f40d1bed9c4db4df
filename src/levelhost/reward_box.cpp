/*
 * Offers a level's coins, pays them when the player claims, and then plays their flight to the
 * balance. The wallet is paid at the press and not at the landing, so dismissing the box in
 * mid-flight costs the player nothing.
 */
#include "levelhost/reward_box.h"

namespace vaultmere::levelhost {
namespace {

using namespace std::chrono_literals;

constexpr int leastReward = 5;
constexpr int coinsSpentPerCoinBack = 10;
constexpr auto closeDelay = 300ms;

enum ClaimLook { Unclaimed = 1, Claimed };

}  // namespace

// One coin back for ten spent, rounded down, but at least 5: 59 spent gives 5, 60 gives 6 and 128
// gives 12.
int rewardFor(int coinsSpent) {
    return std::max(leastReward, coinsSpent / coinsSpentPerCoinBack);
}

RewardBox::RewardBox(core::Context& context, services::Services& services, economy::Economy& economy)
    : context_(context), services_(services), economy_(economy), box_(context, "RewardBox"), scope_(context.stage) {
    context.wallet.showIn(box_["coinTxt"]);
}

void RewardBox::offer(int level, int reward) {
    services_.promotions.fillRewardBox(box_.clip());
    services_.promotions.shown();
    box_["r2"].setNumber(reward);
    // Only a figure on show: claim pays the plain reward, without the video's coins.
    box_["r3"].setNumber(reward + economy::WATCH_VIDEO_COINS);
    box_["coinTxt"].setNumber(context_.wallet.balance());
    box_["clm"].goTo(Unclaimed);
    box_["coinB"].hide();
    box_.show();

    scope_.onPress(box_["clm"], [this, level, reward] { claim(level, reward); });
    scope_.onPress(box_["watchAD"], [this] { economy_.video.show(box_["pros"]); });
}

void RewardBox::dismiss() {
    scope_.clear();
    box_.hide();
}

void RewardBox::claim(int level, int reward) {
    // Drops both presses before anything is paid, so a second press cannot pay the reward again.
    scope_.clear();
    box_["clm"].goTo(Claimed);
    context_.wallet.add(reward);
    context_.player.markRewardClaimed(level);
    context_.wallet.commit();
    services_.cloud.saveAfterProgress();

    // The box shows the old balance until the coins have flown there.
    box_["coinTxt"].setNumber(context_.wallet.balance() - reward);
    context_.sounds.playCoins();
    stage::Clip& coins = box_["coinB"];
    coins.show();
    coins.play(2);
    scope_.onState(coins, coins.lastState(), [this] { coinsLanded(); });
}

void RewardBox::coinsLanded() {
    box_["coinTxt"].setNumber(context_.wallet.balance());
    // The timer lives in scope_, so a dismiss during the delay also cancels the completion music.
    scope_.after(closeDelay, [this] {
        box_.hide();
        context_.sounds.playCompletionMusic();
    });
}

}  // namespace vaultmere::levelhost
