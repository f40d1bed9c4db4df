// The game services' own leaderboard, drawn over the game.
#pragma once

#include <map>
#include <string>

#include "desktop/standins/surroundings.h"
#include "stage/scope.h"

namespace vaultmere::desktop {

class LeaderboardView {
public:
    explicit LeaderboardView(const Surroundings& around) : around_(around), scope_(around.stage) {}

    /// Shows the best of the scores, and marks the player's.
    void show(const std::map<std::string, int>& scores, const std::string& player);

private:
    const Surroundings& around_;
    stage::Scope scope_;
};

}  // namespace vaultmere::desktop
