/*
 * Keeps a saved list of spent coins indexed by level. Reads tolerate missing or malformed entries,
 * and writes bring the list to full length first.
 */
#include "economy/spent_coins.h"

#include <algorithm>

namespace vaultmere::economy {
namespace {

constexpr int lastCountedLevel = 200;

Json nothingSpent() {
    // The extra entry lets levels 1 to 200 serve directly as indexes.
    Json list(std::vector<int>(lastCountedLevel + 1));
    list[0] = "";
    return list;
}

}  // namespace

SpentCoins::SpentCoins(core::Context& context) : SpentCount_(context.state, "SpentCount", nothingSpent()) {}

void SpentCoins::count(int level, int amount) {
    set(level, in(level) + amount);
}

int SpentCoins::in(int level) const {
    const auto index = static_cast<std::size_t>(level);
    int amount = 0;
    // An entry that is absent or cannot be converted counts as nothing spent.
    if (level < 1 || index >= SpentCount_->size() || !core::convert((*SpentCount_)[index], amount)) return 0;
    return std::max(amount, 0);
}

void SpentCoins::reset(int level) {
    set(level, 0);
}

void SpentCoins::set(int level, int amount) {
    if (level < 1 || level > lastCountedLevel) return;
    SpentCount_.edit([&](Json& list) {
        // Padding alone would put a 0 in entry 0 instead of the empty text.
        if (list.empty()) list = nothingSpent();
        while (list.size() <= lastCountedLevel) list.push_back(0);
        list[static_cast<std::size_t>(level)] = amount;
    });
}

}  // namespace vaultmere::economy
