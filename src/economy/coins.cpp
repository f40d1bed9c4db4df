/*
 * Changes the coin and key balances, shows them and keeps a count of the coins spent in each
 * level. add and spend alter the balance alone; showAndSave then brings the displays up to date
 * and writes the state file once for everything changed before it.
 */
#include "economy/coins.h"

#include <algorithm>

namespace vaultmere::economy {
namespace {

constexpr int lastCountedLevel = 200;

// Has 201 entries, so that levels 1 to 200 index it directly.
Json nothingSpent() {
    Json list(std::vector<int>(lastCountedLevel + 1));
    list[0] = "";
    return list;
}

}  // namespace

Coins::Coins(core::Context& context, const Hooks& hooks)
    : context_(context), hooks_(hooks), SpentCount_(context.state, "SpentCount", nothingSpent()) {}

core::Saved<int>& Coins::account(Currency currency) const {
    return currency == Currency::Coins ? context_.player.totalCoins : context_.player.NewTotalKeyCount;
}

int Coins::balance(Currency currency) const {
    return *account(currency);
}

void Coins::add(int amount, Currency currency) {
    account(currency).set(balance(currency) + amount);
}

bool Coins::spend(int price) {
    // A price equal to the balance is accepted and leaves 0.
    if (balance() < price) return false;
    add(-price);
    return true;
}

void Coins::showAndSave() {
    for (const Display& display : displays_) display.field->setNumber(balance(display.currency));
    hooks_.showBalances();
    account(Currency::Keys).store();
    context_.state.write();
}

void Coins::showIn(stage::Clip& field, Currency currency) {
    field.setNumber(balance(currency));
    // The shared pointer keeps the field alive for as long as this object lives.
    displays_.push_back({field.shared_from_this(), currency});
}

void Coins::countSpent(int level, int amount) {
    setSpent(level, spent(level) + amount);
}

int Coins::spent(int level) const {
    const auto index = static_cast<std::size_t>(level);
    int amount = 0;
    // A level outside the list, or an entry that is not a number, counts as nothing spent.
    if (level < 1 || index >= SpentCount_->size() || !core::convert((*SpentCount_)[index], amount)) return 0;
    return std::max(amount, 0);
}

void Coins::resetSpent(int level) {
    setSpent(level, 0);
}

void Coins::setSpent(int level, int amount) {
    if (level < 1 || level > lastCountedLevel) return;
    SpentCount_.edit([&](Json& list) {
        // A shorter saved list is filled up with zeros: one of 101 entries gains 100.
        if (list.empty()) list = nothingSpent();
        while (list.size() <= lastCountedLevel) list.push_back(0);
        list[static_cast<std::size_t>(level)] = amount;
    });
}

}  // namespace vaultmere::economy
