// The touches that open each family of puzzle, worked out from the level's tables and from what the board shows.
#pragma once

#include "explorer/level_notes.h"
#include "explorer/visitor.h"

namespace vaultmere::explorer {

/// Whether the lock is of a family that has a solver. A new family of puzzle needs one.
bool isPuzzle(const Lock& lock);

/// Makes the moves, as far as its parts can be touched. A board that earlier touches have spoilt may stay unsolved.
void solve(Visitor& visitor, const Lock& lock);

}  // namespace vaultmere::explorer
