// The coins that a level pays, once. The box cannot be closed without claiming them.
#pragma once

#include "core/panel.h"
#include "economy/economy.h"
#include "services/services.h"

namespace vaultmere::levelhost {

/// The reward for a level in which so many coins went on hints.
int NumofRewardsGiven(int coinsSpent);

class RewardBox {
public:
    RewardBox(core::Context& context, services::Services& services, economy::Economy& economy);

    /// Offers the current level's reward.
    void newrewardfun(int reward);
    /// An unclaimed reward is offered again at the level's next completion.
    void dismiss();

private:
    void claim(int level, int reward);
    void Addnewreward();  ///< The coins have flown to the balance.

    core::Context& context_;
    services::Services& services_;
    economy::Economy& economy_;
    core::Panel box_;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
