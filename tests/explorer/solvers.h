// Works a puzzle out by the moves that its family gives, from what the board shows.
#pragma once

#include "explorer/level_notes.h"
#include "explorer/visitor.h"

namespace vaultmere::explorer {

/// Whether the lock is of a family that is worked out by moves of its own, rather than by items or by the hints.
bool isPuzzle(const Lock& lock);

/// Whether its moves pull its parts about, so that a hint at one of them means the whole puzzle.
bool isPulled(Visitor& visitor, const Lock& lock);

/// Makes the moves, as far as its parts can be touched. A board that earlier touches have spoilt may stay unsolved.
void solve(Visitor& visitor, const Lock& lock);

}  // namespace vaultmere::explorer
