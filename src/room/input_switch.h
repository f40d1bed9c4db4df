// The room's input is off for as long as anything holds it off, so nothing can end another's switch-off or outlive
// its own.
#pragma once

#include <memory>

#include "stage/clip.h"

namespace vaultmere::room {

class InputSwitch {
public:
    /// Letting go of the last hold switches input back on.
    using Hold = std::shared_ptr<void>;

    explicit InputSwitch(stage::ClipPtr room) : room_(std::move(room)) {}

    [[nodiscard]] Hold holdOff() {
        Hold hold = hold_.lock();
        if (!hold) hold_ = hold = Hold(room_.get(), [room = room_](void*) { room->setInput(true); });
        room_->setInput(false);
        return hold;
    }

private:
    stage::ClipPtr room_;
    std::weak_ptr<void> hold_;
};

}  // namespace vaultmere::room
