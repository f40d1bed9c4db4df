// The title page's popup that turns every key into coins.
#pragma once

#include "economy/coins.h"
#include "economy/dialog.h"

namespace vaultmere::economy {

class KeyConverter {
public:
    static constexpr int coinsPerKey = 5;

    KeyConverter(core::Context& context, Coins& coins);

    /// Shows the popup if the player holds keys, and hides it otherwise.
    void offer();

private:
    void Key_convert();
    void key_converter_popup_VisibleFalse();  ///< The conversion itself.
    void showBalances();

    core::Context& context_;
    Coins& coins_;
    Dialog popup_;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
