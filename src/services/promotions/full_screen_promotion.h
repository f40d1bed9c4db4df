// A downloaded promotion over the level-end screen of certain levels. The game does not start it at present.
#pragma once

#include "core/panel.h"
#include "services/analytics.h"
#include "services/promotions/release_alert.h"

namespace vaultmere::services {

class FullScreenPromotion {
public:
    FullScreenPromotion(core::Context& context, Analytics& analytics);

    void prepare();  ///< Chooses a slot, and loads the list and the package.
    void levelCompleted(int level);
    void hide() { FullMc_.hide(); }

private:
    void pickSlot();  ///< One other than the last.
    void stepBack();
    void openStorePage();

    core::Context& context_;
    Analytics& analytics_;
    ReleaseAlert alert_;
    core::Panel FullMc_;
    core::Saved<int> LastClickPromFull_;  ///< The slot in use.
    bool onetime_ = false;                ///< It has been shown in this launch.
    stage::Scope scope_;
};

}  // namespace vaultmere::services
