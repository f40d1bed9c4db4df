// The two balances: changing them, showing them everywhere and saving them.
#pragma once

#include <vector>

#include "core/context.h"
#include "economy/hooks.h"

namespace vaultmere::economy {

enum class Currency { Coins, Keys };

class Coins {
public:
    Coins(core::Context& context, const Hooks& hooks);

    int balance(Currency currency = Currency::Coins) const;
    /// Neither shows nor saves: the caller records what was paid for, then calls showAndSave, so that both share a
    /// write.
    void add(int amount, Currency currency = Currency::Coins);
    /// As add. Takes nothing, and gives false, when the balance is short.
    [[nodiscard]] bool spend(int price);

    /// Refreshes every display of the balances, a loaded level's too, and writes the state file.
    void showAndSave();
    /// Makes a text field one of those displays.
    void showIn(stage::Clip& field, Currency currency = Currency::Coins);

    /// Counts coins spent on hints in a level.
    void countSpent(int level, int amount);
    /// Since the level was last completed.
    int spent(int level) const;
    void resetSpent(int level);

private:
    struct Display {
        stage::ClipPtr field;
        Currency currency;
    };

    core::Saved<int>& account(Currency currency) const;
    void setSpent(int level, int amount);

    core::Context& context_;
    const Hooks& hooks_;
    core::Saved<Json> SpentCount_;  ///< By level; entry 0 is an empty text.
    std::vector<Display> displays_;
};

}  // namespace vaultmere::economy
