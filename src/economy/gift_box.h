// The gift box, which never holds a gift.
#pragma once

#include "economy/earn_panel.h"

namespace vaultmere::economy {

class GiftBox {
public:
    GiftBox(core::Context& context, EarnPanel& earnPanel);

    /// Shows the next bonus on the earn panel's tile; for every entry of the title page and the level select.
    void showNextBonus();
    /// A tap on any gift-box button.
    void tapped();

    /// The level select shows the gift's timer while this is false.
    bool available() const { return *isGiftBoxAvaiable_; }

private:
    core::Context& context_;
    EarnPanel& earnPanel_;
    core::Saved<bool> isGiftBoxAvaiable_;
    core::Saved<int> RewardStance_;  ///< The next bonus's rung on the ladder, from 1.
    core::Dialog mcGiftNotFound_;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
