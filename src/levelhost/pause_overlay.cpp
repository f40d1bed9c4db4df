/*
 * Hides the pause panel and resumes the room on a tap of MC; the panel's promotions are filled
 * once, at construction.
 */
#include "levelhost/pause_overlay.h"

namespace vaultmere::levelhost {

PauseOverlay::PauseOverlay(core::Context& context, services::PromotionBlocks& promotions, std::function<void()> resume)
    : pauseMc_(context, "pauseMc"), scope_(context.stage) {
    scope_.onTap(pauseMc_["MC"], [this, &context, resume = std::move(resume)] {
        hide();
        resume();
        context.sounds.click();
    });
    promotions.fillOffline(pauseMc_.clip());
}

}  // namespace vaultmere::levelhost
