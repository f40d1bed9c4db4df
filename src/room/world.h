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

    virtual void playsound1(std::string_view name) = 0;  ///< A room effect.
    virtual void GlowVisFalseFun() = 0;                  ///< Clears the hint overlays.

    virtual void rearrange1(int kind) = 0;    ///< Uses up one unit of an item.
    virtual void visiblefalse(int kind) = 0;  ///< Takes an item out of the inventory, however many there are.

    virtual void run(const Actions& actions) = 0;
};

}  // namespace vaultmere::room
