// The coins that a level pays, once. The box cannot be closed without claiming them.
#pragma once

#include "core/panel.h"
#include "economy/economy.h"
#include "services/services.h"

namespace vaultmere::levelhost {

/// The reward for a level in which so many coins went on hints.
int rewardFor(int coinsSpent);

class RewardBox {
public:
    RewardBox(core::Context& context, services::Services& services, economy::Economy& economy);

    /// Offers the level's reward.
    void offer(int level, int reward);
    /// An unclaimed reward is offered again at the level's next completion.
    void dismiss();

private:
    void claim(int level, int reward);
    void coinsLanded();

    core::Context& context_;
    services::Services& services_;
    economy::Economy& economy_;
    core::Panel box_;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
