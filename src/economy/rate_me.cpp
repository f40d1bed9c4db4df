/*
 * Puts up a yes/no prompt on offer and logs either answer. Only a yes that gets as far as the
 * platform's review request stops later offers.
 */
#include "economy/rate_me.h"

namespace vaultmere::economy {

RateMe::RateMe(core::Context& context, services::Analytics& analytics)
    : context_(context),
      analytics_(analytics),
      ratemeshowyes_(context.state, "ratemeshowyes"),
      ratemepanel_(context, "ratemepanel"),
      scope_(context.stage) {
    scope_.onPress(ratemepanel_["yes"], [this] { agreed(); });
    scope_.onPress(ratemepanel_["no"], [this] { declined(); });
}

void RateMe::offer() {
    if (!*ratemeshowyes_) ratemepanel_.show();
}

void RateMe::agreed() {
    analytics_.send(services::events::logRatingEvent, "RATEUS_YES");
    dismiss();
    // Leaving before the flag is set means that a platform without review support still gets the
    // prompt at later offers.
    if (!context_.platform.rating.supported()) return;
    ratemeshowyes_.set(true);
    context_.platform.rating.requestReview();
}

void RateMe::declined() {
    analytics_.send(services::events::logRatingEvent, "RATEUS_NO");
    dismiss();
}

}  // namespace vaultmere::economy
