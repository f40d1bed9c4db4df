/*
 * Slides a two-page strip behind a masked window, with one arrow for each direction. A press hides
 * its arrow at once, and the opposite one appears when the slide has ended.
 */
#include "shell/privacy_popup.h"

#include "shell/feedback_mail.h"

namespace vaultmere::shell {
namespace {

constexpr stage::Duration slideTime{500};

}  // namespace

PrivacyPopup::PrivacyPopup(core::Context& context)
    : privacy_(context, "privacy"),
      strip_(privacy_["mc"]),
      nxt_(privacy_["nxt"]),
      prev_(privacy_["prev"]),
      firstPage_(strip_.pose()),
      scope_(context.stage),
      slide_(context.stage) {
    stage::Pose secondPage = firstPage_;
    // The second page lies one window width to the right, so the strip moves left by that much:
    // from x = 40 with a window of 600, it goes to -560.
    secondPage.position.x -= privacy_["window"].definition().mask.value().width;

    scope_.onTap(nxt_, [this, secondPage] { turn(nxt_, secondPage, prev_); });
    scope_.onTap(prev_, [this] { turn(prev_, firstPage_, nxt_); });
    scope_.onTap(privacy_["cls"], [this] { hide(); });
    scope_.onTap(strip_.at("ct"), [&context] { openFeedbackMail(context); });
}

void PrivacyPopup::show() {
    // A slide still running from the last visit must be dropped first, or it would go on moving
    // the strip and bring up the wrong arrow.
    slide_.clear();
    strip_.setPose(firstPage_);
    nxt_.show();
    prev_.hide();
    privacy_.show();
}

void PrivacyPopup::turn(stage::Clip& pressed, const stage::Pose& page, stage::Clip& wayBack) {
    pressed.hide();
    slide_.tween(strip_, page, slideTime, [&wayBack] { wayBack.show(); });
}

}  // namespace vaultmere::shell
