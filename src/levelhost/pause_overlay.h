// What a room's pause button shows.
#pragma once

#include <functional>

#include "core/panel.h"
#include "services/promotions/promotion_blocks.h"

namespace vaultmere::levelhost {

class PauseOverlay {
public:
    // The context is not kept as a member, but the tap handler captures it by reference, so it
    // must outlive the overlay. `resume` runs once the panel is hidden.
    PauseOverlay(core::Context& context, services::PromotionBlocks& promotions, std::function<void()> resume);

    void show() { pauseMc_.show(); }
    void hide() { pauseMc_.hide(); }

private:
    core::Panel pauseMc_;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
