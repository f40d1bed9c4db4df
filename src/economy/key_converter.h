// The title page's popup that turns every key into coins.
#pragma once

#include "core/dialog.h"
#include "economy/spent_coins.h"

namespace vaultmere::economy {

class KeyConverter {
public:
    static constexpr int coinsPerKey = 5;

    KeyConverter(core::Context& context);

    /// Shows the popup if the player holds keys, and hides it otherwise.
    void offer();

private:
    void convert();
    void payOut();
    void showBalances();

    core::Context& context_;
    core::Wallet& wallet_;
    core::Dialog popup_;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
