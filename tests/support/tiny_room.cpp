/*
 * Taps clips in a fixed order, each once it is touchable, with one drag in between, and returns
 * only when the view is "end".
 */
#include "support/tiny_room.h"

namespace vaultmere::test {

void solveTinyRoom(Game& game) {
    for (const char* path : {"play_btn", "zoom1", "box/mc", "object1", "backbtn"}) {
        game.waitUntil([&] { return game.touchable(path); });
        game.tap(path);
        game.wait(3s);
    }
    game.drag("pos1", "door");
    game.waitUntil([&] { return game.touchable("btclose"); });
    game.tap("btclose");
    game.waitUntil([&] { return game.view() == "end"; });
}

}  // namespace vaultmere::test
