/*
 * Offers to turn the player's keys into coins and carries out the exchange. The offer shows both
 * balances; the button sends a coin flying, and the wallet changes only when it lands. The new
 * numbers then stay up briefly before the popup goes and the wallet is committed.
 */
#include "economy/key_converter.h"

#include <algorithm>
#include <limits>

namespace vaultmere::economy {
namespace {

constexpr std::chrono::milliseconds lingering{1500};

}  // namespace

KeyConverter::KeyConverter(core::Context& context)
    : context_(context), wallet_(context.wallet), popup_(context, "key_converter_popup"), scope_(context.stage) {
    popup_["rate"].setNumber(coinsPerKey);
    scope_.onPress(popup_["convert_btn"], [this] { convert(); });
}

void KeyConverter::offer() {
    popup_.hide();
    if (wallet_.balance(Currency::Keys) == 0) return;
    showBalances();
    popup_.show();
}

void KeyConverter::convert() {
    context_.sounds.playEffect("coincollect");
    // The keys are counted on landing, not on the press. If a second flight lands after the first
    // has paid, it finds no keys and adds nothing.
    core::fly(scope_, popup_["coin1"], [this] { payOut(); });
}

void KeyConverter::payOut() {
    // Only a damaged save holds so many keys that their worth would not fit.
    const int keys = wallet_.balance(Currency::Keys);
    // Coins are capped at half of what an int holds, and a balance already above that leaves no
    // room.
    const int room = std::max(std::numeric_limits<int>::max() / 2 - wallet_.balance(), 0);
    // Three keys give 15 coins. Limiting the keys before multiplying keeps the product from
    // overflowing; the line below still takes every key, even when the coins were capped.
    wallet_.add(std::min(keys, room / coinsPerKey) * coinsPerKey);
    wallet_.add(-keys, Currency::Keys);
    showBalances();
    scope_.after(lingering, [this] {
        popup_.hide();
        wallet_.commit();
    });
}

void KeyConverter::showBalances() {
    popup_["txtCoins"].setNumber(wallet_.balance());
    popup_["txtKeys"].setNumber(wallet_.balance(Currency::Keys));
}

}  // namespace vaultmere::economy
