/*
 * Shows the earn panel on its coins or keys tab and hands control back when it closes. Each way in
 * goes through open, which notes the tab and the help that waits, then sets the clips to match.
 * The close button passes that help to the owner's callback, which decides what follows. Both
 * opening and closing end by committing the wallet.
 */
#include "economy/earn_panel.h"

namespace vaultmere::economy {

EarnPanel::EarnPanel(core::Context& context, RewardedVideo& video, std::function<void(Selection)> closed)
    : wallet_(context.wallet), mcEarnCoins_(context, "mcEarnCoins"), scope_(context.stage) {
    context.wallet.showIn(mcEarnCoins_["txtCoins_EarnCoins"]);
    context.wallet.showIn(mcEarnCoins_["txtCoins_EarnCoins2"], Currency::Keys);
    mcEarnCoins_["videoCoins"].setNumber(WATCH_VIDEO_COINS);
    mcEarnCoins_["videoKeys"].setNumber(NEW_WATCH_VIDEO_KEYS);

    // The outer captures serve only while the constructor runs. Each handler owns its action and
    // refers to the context, which must outlive the panel.
    const auto onButton = [&](std::string_view name, std::function<void()> action) {
        scope_.onPress(mcEarnCoins_[name], [&context, action = std::move(action)] {
            context.sounds.click();
            action();
        });
    };
    onButton("p1", [this] { openOnCoins(); });
    onButton("p2", [this] { openOnKeys(); });
    onButton("mcWatchVideo", [this, &video] { video.show(mcEarnCoins_["pros1"]); });
    onButton("btnClose", [this, closed = std::move(closed)] {
        // The panel is hidden before the callback runs, so the callback finds it already gone.
        mcEarnCoins_.hide();
        closed(selectedState_);
        wallet_.commit();
    });
}

void EarnPanel::open(Currency tab, Selection selection) {
    tab_ = tab;
    selectedState_ = selection;
    const bool coinsTab = tab == Currency::Coins;
    mcEarnCoins_.clip().goTo(coinsTab ? "coins" : "keys");
    mcEarnCoins_["p1"].goTo(coinsTab ? "selected" : "plain");
    mcEarnCoins_["p2"].goTo(coinsTab ? "plain" : "selected");
    mcEarnCoins_.show();
    wallet_.commit();
}

}  // namespace vaultmere::economy
