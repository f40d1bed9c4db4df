// A downloaded promotion over the level-end screen of certain levels. The game does not start it at present.
#pragma once

#include "core/panel.h"
#include "services/analytics.h"
#include "services/promotions/release_alert.h"

namespace vaultmere::services {

class FullScreenPromotion {
public:
    FullScreenPromotion(core::Context& context, Analytics& analytics);

    void PromoteGameFull();            ///< Chooses a slot, and loads the list and the package.
    void ShowFullPromoFun(int level);  ///< That level has been completed.
    void hide() { FullMc_.hide(); }

private:
    void CheckPromoNumFull();  ///< Draws a slot other than the last.
    void stepBack();
    void navToPromotionFull();

    core::Context& context_;
    Analytics& analytics_;
    ReleaseAlert alert_;
    core::Panel FullMc_;
    core::Saved<int> LastClickPromFull_;  ///< The slot in use.
    bool onetime_ = false;                ///< It has been shown in this launch.
    stage::Scope scope_;
};

}  // namespace vaultmere::services
