// The tiny room of tests/fixtures, which the tests of the shell's features play as their level.
#pragma once

#include "support/game.h"

namespace vaultmere::test {

/// Plays the tiny room from its start view to its end view, by touches.
void solveTinyRoom(Game& game);

}  // namespace vaultmere::test
