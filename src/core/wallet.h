// The player's coins and keys: every change goes through them, and every display of a balance watches them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/player.h"
#include "stage/clip.h"

namespace vaultmere::core {

enum class Currency { Coins, Keys };

class Wallet {
public:
    Wallet(Player& player, SavedState& state);
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    int balance(Currency currency = Currency::Coins) const;

    /// Adds, or takes with a negative amount. It shows, and reaches the file at once, with the next commit; a reward
    /// is added as it is won and committed as it lands.
    void add(int amount, Currency currency = Currency::Coins);
    /// Shows the balances wherever they are watched, and writes the state file.
    void commit();
    /// A purchase in coins. Where the balance covers the price, takes it, lets `record` note what was bought, and
    /// commits both at once; otherwise changes nothing. Answers whether it was paid.
    [[nodiscard]] bool pay(int price, const std::function<void()>& record = {});

    /// Shows a balance in a text field, now and at every commit, for as long as the field lives.
    void showIn(stage::Clip& field, Currency currency = Currency::Coins);
    /// Calls `changed` at every commit, and after a cloud copy has been adopted, for as long as the handle is held.
    [[nodiscard]] std::shared_ptr<void> watch(std::function<void()> changed);

private:
    struct Display {
        std::weak_ptr<stage::Clip> field;
        Currency currency;
    };

    Saved<int>& account(Currency currency);
    void tell();

    Player& player_;
    SavedState& state_;
    std::vector<Display> displays_;
    std::vector<std::weak_ptr<std::function<void()>>> watchers_;
    std::shared_ptr<void> restored_;
};

}  // namespace vaultmere::core
