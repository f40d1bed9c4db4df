/*
 * Changes the player's two balances and announces them in separate steps: add alters a figure in
 * silence, and commit tells displays and watchers before the state file is written. A restored
 * state runs the same announcement without a write. Displays and watchers are held weakly, so
 * dropping one ends its updates.
 */
#include "core/wallet.h"

#include <algorithm>

namespace vaultmere::core {

Wallet::Wallet(Player& player, SavedState& state)
    : player_(player), state_(state), restored_(state.onRestore([this] { tell(); })) {}

int Wallet::balance(Currency currency) const {
    return currency == Currency::Coins ? *player_.totalCoins : *player_.NewTotalKeyCount;
}

Saved<int>& Wallet::account(Currency currency) {
    return currency == Currency::Coins ? player_.totalCoins : player_.NewTotalKeyCount;
}

void Wallet::add(int amount, Currency currency) {
    account(currency).set(balance(currency) + amount);
}

void Wallet::commit() {
    tell();
    player_.NewTotalKeyCount.store();
    state_.write();
}

bool Wallet::pay(int price, const std::function<void()>& record) {
    if (balance() < price) return false;
    add(-price);
    // Runs before the commit, so that price and purchase go out in one write. A price equal to the
    // balance passes: 50 of 50 leaves 0.
    if (record) record();
    commit();
    return true;
}

void Wallet::showIn(stage::Clip& field, Currency currency) {
    field.setNumber(balance(currency));
    displays_.push_back({field.shared_from_this(), currency});
}

std::shared_ptr<void> Wallet::watch(std::function<void()> changed) {
    std::erase_if(watchers_, [](const auto& watcher) { return watcher.expired(); });
    auto handle = std::make_shared<std::function<void()>>(std::move(changed));
    watchers_.push_back(handle);
    return handle;
}

void Wallet::tell() {
    std::erase_if(displays_, [](const Display& display) { return display.field.expired(); });
    for (const Display& display : displays_) display.field.lock()->setNumber(balance(display.currency));
    // Walks a copy, since a watcher may call watch and change the list under the loop.
    for (const auto& watcher : std::vector(watchers_)) {
        if (const auto changed = watcher.lock()) (*changed)();
    }
}

}  // namespace vaultmere::core
