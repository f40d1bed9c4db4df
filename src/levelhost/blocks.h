// The five blocks in which levels are downloaded and deleted: 11-20, 21-40, 41-60, 61-80 and 81-100.
#pragma once

#include <algorithm>

#include "core/player.h"

namespace vaultmere::levelhost {

struct LevelRange {
    int first = 0;
    int last = 0;

    constexpr int size() const { return last - first + 1; }
};

inline constexpr int levelsInBlock = 20;
inline constexpr int lastBlock = core::lastLevel / levelsInBlock;

/// Blocks count from 1, and leave out the built-in levels.
constexpr LevelRange levelsOf(int block) {
    return {std::max((block - 1) * levelsInBlock, core::offlinecount) + 1, block * levelsInBlock};
}

}  // namespace vaultmere::levelhost
