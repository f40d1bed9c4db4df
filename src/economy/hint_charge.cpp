/*
 * Sells hints to a room and keeps the answer it is owed. A hint already paid for is answered at
 * once; a new one is charged, recorded and answered. With too few coins the answer waits while the
 * panel offers ways to earn. Closing that panel by its button refuses, whereas dismiss drops the
 * waiting answer unsent, so the room must then ask again.
 */
#include "economy/hint_charge.h"

#include <utility>

namespace vaultmere::economy {
namespace {

std::string hintKey(int level, int hintId) {
    return std::to_string(level) + std::to_string(hintId);
}

}  // namespace

HintCharge::HintCharge(core::Context& context, SpentCoins& spent, EarnPanel& earnPanel, RewardedVideo& video)
    : context_(context),
      wallet_(context.wallet),
      spent_(spent),
      SarrShownHint_(context.state, "SarrShownHint"),
      ZSarrShownHint_(context.state, "ZSarrShownHint"),
      hintvar_(context.state, "hintvar"),
      panel_(context, "mcHint11PuzzleContainer"),
      scope_(context.stage) {
    SarrShownHint_.store();
    ZSarrShownHint_.store();
    hintvar_.store();

    context.wallet.showIn(panel_["txtCoins"]);
    panel_["num"].setNumber(REQUIRED_HINT_PUZZLE_COINS);
    panel_["videoCoins"].setNumber(WATCH_VIDEO_COINS);
    for (const char* button : {"btnConfirm", "btnConfirm1"}) {
        scope_.onPress(panel_[button], [this, &earnPanel] {
            context_.sounds.click();
            earnPanel.openOnCoins(Selection::Hint);
        });
    }
    scope_.onPress(panel_["btnConfirm_ADS"], [this, &video] {
        // Must come before the show, so that this video's coins go straight to the balance and not
        // through the reward popup.
        video.payNextAtOnce();
        video.show(panel_["pros"]);
    });
    scope_.onPress(panel_["btnClose"], [this] { refuse(); });
}

void HintCharge::charge(Answer answer, int level, int hintId) {
    const std::string key = hintKey(level, hintId);
    if (ZSarrShownHint_.contains(key)) return answer(room::Payment::PaidBefore);
    context_.state.put("dontshow_hintvar", true);
    // Refers to this call's own locals, so it may run only while charge is running. It puts the
    // key on the paid list, which is what makes a later request free.
    const auto record = [&] {
        ZSarrShownHint_.append(key);
        spent_.count(level, REQUIRED_HINT_PUZZLE_COINS);
        hintvar_.set(true);
    };
    if (!wallet_.pay(REQUIRED_HINT_PUZZLE_COINS, record)) {
        waiting_ = std::move(answer);
        panel_.show();
        return;
    }
    // Clears an answer still waiting from an earlier request, so that closing the panel cannot
    // send it later.
    dismiss();
    answer(room::Payment::PaidNow);
}

void HintCharge::earnPanelClosed() {
    // With 5 coins the panel goes, and with 4 it stays with its answer still waiting.
    if (wallet_.balance() >= REQUIRED_HINT_PUZZLE_COINS) dismiss();
}

bool HintCharge::dismiss() {
    const bool wasShowing = panel_.visible();
    panel_.hide();
    waiting_ = {};
    return wasShowing;
}

void HintCharge::refuse() {
    context_.sounds.click();
    panel_.hide();
    // The waiting answer is emptied before it is called. It may therefore ask for a hint again
    // without its new answer being wiped, and a second close has nothing left to refuse.
    if (const Answer answer = std::exchange(waiting_, {})) answer(room::Payment::Refused);
}

}  // namespace vaultmere::economy
