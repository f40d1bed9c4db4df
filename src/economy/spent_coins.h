// The coins that a player has spent on a level's hints since it was last completed, which its completion reward
// takes into account.
#pragma once

#include "core/context.h"

namespace vaultmere::economy {

using core::Currency;

class SpentCoins {
public:
    explicit SpentCoins(core::Context& context);

    void count(int level, int amount);
    int in(int level) const;
    void reset(int level);

private:
    void set(int level, int amount);

    core::Saved<Json> SpentCount_;  ///< By level; entry 0 is an empty text.
};

}  // namespace vaultmere::economy
