// The prize wheel's panel.
#pragma once

#include "economy/earn_panel.h"
#include "economy/wheel_rules.h"

namespace vaultmere::economy {

class PrizeWheel {
public:
    PrizeWheel(core::Context& context, EarnPanel& earnPanel, const Hooks& hooks);

    void titleEntered();
    /// Shows the panel; for a press on any wheel button.
    void show();

private:
    void spin();
    void stopped(int prize);
    void pay(int prize);
    void collected();
    void checkWait();  ///< Looks at the wait, and keeps the countdown ticking while it lasts.
    void countDown();  ///< One second of the wait.
    void refresh();

    core::Context& context_;
    core::Wallet& wallet_;
    const Hooks& hooks_;
    SpinAllowance allowance_;
    AngleBag bag_;
    core::Dialog spinmc_;
    bool spinning_ = false;  ///< From the press until the coins have landed.
    stage::TimerId dailyTimer_ = 0;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
