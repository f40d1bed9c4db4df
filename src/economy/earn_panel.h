// The panel that gathers the free ways to earn coins and keys.
#pragma once

#include "economy/rewarded_video.h"
#include "economy/spent_coins.h"

namespace vaultmere::economy {

/// The help that waits for coins while the earn panel is open.
enum class Selection { JustEarnCoins, Walkthrough, Hint, Highlight };

class EarnPanel {
public:
    EarnPanel(core::Context& context, RewardedVideo& video, std::function<void(Selection)> closed);

    /// Opens on the coins tab.
    void openOnCoins(Selection selection = Selection::JustEarnCoins) { open(Currency::Coins, selection); }
    /// Opens on the keys tab.
    void openOnKeys() { open(Currency::Keys, Selection::JustEarnCoins); }

    /// The tab shown last, which decides what a video pays.
    Currency tab() const { return tab_; }
    stage::Clip& operator[](std::string_view path) const { return mcEarnCoins_[path]; }

private:
    void open(Currency tab, Selection selection);

    core::Wallet& wallet_;
    core::Dialog mcEarnCoins_;
    Currency tab_ = Currency::Coins;
    Selection selectedState_ = Selection::JustEarnCoins;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
