// What many features need to know about the player: balances, launches and completed levels.
#pragma once

#include "core/saved.h"

namespace vaultmere::core {

inline constexpr int lastLevel = 100;
inline constexpr int offlinecount = 10;  ///< The levels up to this one are inside the application.

/// "Game7": names a level's save object, its package and its entry in the completion map.
std::string levelName(int level);

class Player {
public:
    static constexpr int startingCoins = 50;

    explicit Player(SavedState& state);

    bool hasCompleted(int level) const;
    bool hasClaimedReward(int level) const;
    /// Also recounts and stores the total.
    void markCompleted(int level);
    void markRewardClaimed(int level);
    void recountCompleted();  ///< Recounts levels_completed_totally.

    bool beginner() const { return *Beginner_var && !*Expert_var; }

    /// The current level; 0 before the first is opened. The level select sets it, and the game page reads it as it
    /// opens and hands the level on.
    int ssst = 0;

    Saved<int> totalCoins;
    Saved<int> NewTotalKeyCount;          ///< The key balance.
    Saved<int> SessionNumber;             ///< Counts the launches.
    Saved<int> levels_completed_totally;  ///< Stored as text.
    Saved<bool> Beginner_var;             ///< The first-run choice has been offered.
    Saved<bool> Expert_var;               ///< The player chose the expert start.

private:
    bool marked(const std::string& key) const;
    void mendBalances();

    SavedState& state_;
    Saved<Json> completed_;
    std::shared_ptr<void> watch_;
};

}  // namespace vaultmere::core
