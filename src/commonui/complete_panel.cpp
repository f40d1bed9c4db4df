/*
 * Takes the panel's clip from the library, hands presses on the store button to the shell, and
 * sets the promotion block before the constructor returns.
 */
#include "commonui/complete_panel.h"

#include "commonui/fit.h"

namespace vaultmere::commonui {
namespace {

constexpr int offline = 1;
constexpr int online = 2;

}  // namespace

CompletePanel::CompletePanel(core::Context& context, RootAccess& rootAccess)
    : rootAccess_(rootAccess), clip_(context.library.make("fgameCong")), scope_(context.stage) {
    clip_->setName("mcGameCong");
    scope_.onPress(clip_->at("promo_mc/Gplay_btn"), [this] { rootAccess_.offlineGplay_btn_clicked(); });
    Pause_promo_init();
}

void CompletePanel::Pause_promo_init() {
    stage::Clip& block = clip_->at("promo_mc");
    const stage::ClipPtr promotion = rootAccess_.exitPromotion();
    // The one pointer drives every choice below: null gives state 1 and returns early, so
    // TonewPromotion runs only after a picture was fitted.
    block.goTo(promotion ? online : offline);
    if (!promotion) return;
    fitInto(block.at("exit_promo"), promotion);
    block.at("pro_heading").goTo(rootAccess_.promocategory());
    rootAccess_.TonewPromotion();
}

}  // namespace vaultmere::commonui
