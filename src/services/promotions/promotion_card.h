// A promoted game on a card: any clip with the frame `picture` and the text `gameName`.
#pragma once

#include "services/promotions/catalogue.h"
#include "stage/fit.h"

namespace vaultmere::services {

inline void showOnCard(stage::Clip& card, const PromotedGame& game) {
    stage::fitInto(card.at("picture"), stage::Clip::make(game.picture));
    card.at("gameName").setText(game.name);
}

/// The index, below `count`, that a position counted from 1 stands for, however far out of range it is.
inline std::size_t wrapped(int position, std::size_t count) {
    const auto size = static_cast<long long>(count);
    return static_cast<std::size_t>(((position - 1LL) % size + size) % size);
}

}  // namespace vaultmere::services
