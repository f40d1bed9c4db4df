// Hands over the reward for a video.
#pragma once

#include "economy/coins.h"
#include "economy/dialog.h"

namespace vaultmere::economy {

class RewardPopup {
public:
    RewardPopup(core::Context& context, Coins& coins);

    /// Offers one video's worth of a currency. The popup closes only after the claim.
    void offer(Currency currency);

private:
    void claim(Currency currency);
    void landed();
    void showBalances();

    core::Context& context_;
    Coins& coins_;
    Dialog rewardpop_;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
