// The running game as a view and its props see it.
#pragma once

#include <string_view>

#include "room/action.h"
#include "room/data.h"
#include "room/input_switch.h"
#include "stage/stage.h"

namespace vaultmere::room {

class World : public Facts {
public:
    virtual stage::Stage& stage() = 0;
    virtual Data& data() = 0;
    virtual InputSwitch& input() = 0;

    virtual void play(std::string_view effect) = 0;  ///< An effect of the room's, if the room's effects are on.
    virtual void clearHints() = 0;

    virtual void useOne(int kind) = 0;
    virtual void removeItem(int kind) = 0;  ///< However many there are.

    virtual void run(const Actions& actions) = 0;
};

}  // namespace vaultmere::room
