#include "economy/key_converter.h"

#include <algorithm>
#include <limits>

namespace vaultmere::economy {
namespace {

constexpr std::chrono::milliseconds lingering{1500};

}  // namespace

KeyConverter::KeyConverter(core::Context& context, Coins& coins)
    : context_(context), coins_(coins), popup_(context, "key_converter_popup"), scope_(context.stage) {
    popup_["rate"].setNumber(coinsPerKey);
    scope_.onPress(popup_["convert_btn"], [this] { convert(); });
}

void KeyConverter::offer() {
    popup_.hide();
    if (coins_.balance(Currency::Keys) == 0) return;
    showBalances();
    popup_.show();
}

void KeyConverter::convert() {
    context_.sounds.playEffect("coincollect");
    fly(scope_, popup_["coin1"], [this] { payOut(); });
}

void KeyConverter::payOut() {
    // Only a damaged save holds so many keys that their worth would not fit.
    const int keys = coins_.balance(Currency::Keys);
    const int room = std::max(std::numeric_limits<int>::max() / 2 - coins_.balance(), 0);
    coins_.add(std::min(keys, room / coinsPerKey) * coinsPerKey);
    coins_.add(-keys, Currency::Keys);
    showBalances();
    scope_.after(lingering, [this] {
        popup_.hide();
        coins_.showAndSave();
    });
}

void KeyConverter::showBalances() {
    popup_["txtCoins"].setNumber(coins_.balance());
    popup_["txtKeys"].setNumber(coins_.balance(Currency::Keys));
}

}  // namespace vaultmere::economy
