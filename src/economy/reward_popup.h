// Hands over the reward for a video.
#pragma once

#include "core/dialog.h"
#include "economy/spent_coins.h"

namespace vaultmere::economy {

class RewardPopup {
public:
    RewardPopup(core::Context& context);

    /// Offers one video's worth of a currency. The popup closes only after the claim.
    void offer(Currency currency);

private:
    void claim(Currency currency);
    void landed();
    void showBalances();

    core::Context& context_;
    core::Wallet& wallet_;
    core::Dialog rewardpop_;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
