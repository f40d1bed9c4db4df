// Asks after a completed level whether the player likes the game.
#pragma once

#include "core/dialog.h"
#include "services/analytics.h"

namespace vaultmere::economy {

class RateMe {
public:
    RateMe(core::Context& context, services::Analytics& analytics);

    /// Shows the prompt, unless a yes has already led to the store's review.
    void offer();
    void dismiss() { ratemepanel_.hide(); }

private:
    void agreed();
    void declined();

    core::Context& context_;
    services::Analytics& analytics_;
    core::Saved<bool> ratemeshowyes_;
    core::Dialog ratemepanel_;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
