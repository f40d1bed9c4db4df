// Everything that follows from finishing a level: records, reports, the reward and the prompts.
#pragma once

#include "levelhost/level_deletion.h"
#include "levelhost/level_end_panel.h"
#include "levelhost/reward_box.h"

namespace vaultmere::levelhost {

class Completion {
public:
    Completion(core::Context& context, services::Services& services, economy::Economy& economy, LevelDeletion& deletion,
               LevelEndPanel& panel);

    /// The level's room has reached its end view and put up this panel.
    void record(int level, stage::Clip& panel);
    /// Takes away what a completion has left on the screen or still has to do.
    void levelLeft();

private:
    /// Reports and forgets the coins spent on hints since the level was last completed, and gives their number.
    int settleSpentCoins(int level);

    core::Context& context_;
    services::Services& services_;
    economy::Economy& economy_;
    LevelDeletion& deletion_;
    LevelEndPanel& panel_;
    RewardBox rewardBox_;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
