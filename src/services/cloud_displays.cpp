/*
 * Drives the two cloud displays: an indicator that a timer takes away if end() does not come
 * first, and a popup that switches between waiting and finished.
 */
#include "services/cloud_displays.h"

namespace vaultmere::services {
namespace {

constexpr stage::Duration longestShowing{9000};

// The states of the two animations.
constexpr int still = 1;
constexpr int running = 2;

}  // namespace

SaveIndicator::SaveIndicator(core::Context& context)
    : services_(context.platform.gameServices), saveMc_(context, "saveMc"), scope_(context.stage) {}

void SaveIndicator::show() {
    if (services_.signedIn()) {
        saveMc_.show();
        saveMc_.clip().goTo("shown");
        saveMc_["mc"].goTo(running);
    }
    // Drops the timer of an earlier show(), which would otherwise cut this showing short.
    scope_.clear();
    scope_.after(longestShowing, [this] {
        saveMc_["mc"].goTo(still);
        saveMc_.clip().jumpTo(1);
    });
}

void SaveIndicator::end() {
    scope_.clear();
    saveMc_["mc"].goTo(still);
    saveMc_.clip().goTo("away");
}

RetrievePopup::RetrievePopup(core::Context& context) : RT_POP_(context, "RT_POP"), scope_(context.stage) {
    scope_.onTap(RT_POP_["btnClose"], [this, &sounds = context.sounds] {
        sounds.click();
        hide();
    });
}

void RetrievePopup::show() {
    setWaiting(true);
    RT_POP_.show();
}

// Changes only the contents and does not show the panel, so CloudSave can call it for flows that
// never opened the popup.
void RetrievePopup::showNothingRetrieved() {
    setWaiting(false);
}

void RetrievePopup::setWaiting(bool waiting) {
    RT_POP_["txt1"].setVisible(waiting);
    RT_POP_["txt2"].setVisible(!waiting);
    // No close button while waiting: the player can leave only after showNothingRetrieved().
    RT_POP_["btnClose"].setVisible(!waiting);
    RT_POP_["pros"].goTo(waiting ? running : still);
}

}  // namespace vaultmere::services
