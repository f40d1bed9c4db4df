/*
 * Keeps the player's balances and completion marks as fields restored from the saved state. Marks
 * for completed levels and claimed rewards share one map under different key prefixes, and the
 * completed total is derived from that map by a recount. The balances are mended at construction
 * and again after each restore.
 */
#include "core/player.h"

namespace vaultmere::core {
namespace {

std::string rewardName(int level) {
    return "Rew" + std::to_string(level);
}

}  // namespace

std::string levelName(int level) {
    return "Game" + std::to_string(level);
}

Player::Player(SavedState& state)
    : totalCoins(state, SavedState::tcoin, startingCoins, notNegative),
      NewTotalKeyCount(state, "NewTotalKeyCount", 0, notNegative),
      SessionNumber(state, "SessionNumber", 0, notNegative),
      levels_completed_totally(state, "levels_completed_totally", 0, notNegative),
      Beginner_var(state, "Beginner_var"),
      Expert_var(state, "Expert_var"),
      state_(state),
      completed_(state, "completed", Json::object()),
      watch_(state.onRestore([this] { mendBalances(); })) {
    // The handler registered above runs only at later restores, so the values just loaded are
    // mended here.
    mendBalances();
}

bool Player::hasCompleted(int level) const {
    return marked(levelName(level));
}

bool Player::hasClaimedReward(int level) const {
    return marked(rewardName(level));
}

void Player::markCompleted(int level) {
    completed_.edit([level](Json& map) { map[levelName(level)] = true; });
    // A recount, unlike adding one, stays right when a level is marked twice.
    recountCompleted();
    state_.put("levels_completed_totally", std::to_string(*levels_completed_totally));
}

void Player::markRewardClaimed(int level) {
    completed_.edit([level](Json& map) { map[rewardName(level)] = true; });
}

void Player::recountCompleted() {
    int count = 0;
    for (int level = 1; level <= lastLevel; ++level) count += hasCompleted(level) ? 1 : 0;
    levels_completed_totally.hold(count);
}

bool Player::marked(const std::string& key) const {
    const auto found = completed_->find(key);
    return found != completed_->end() && *found == true;
}

// Every write of the state file must hold a usable balance, or the next launch would not accept the file.
void Player::mendBalances() {
    // Using set puts the coin key into the object even in a new game with its 50 coins; an object
    // without that key is refused as a saved game.
    totalCoins.set(std::max(*totalCoins, 0));
    NewTotalKeyCount.hold(std::max(*NewTotalKeyCount, 0));
}

}  // namespace vaultmere::core
