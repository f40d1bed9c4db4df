// Charges for a room's hints, each only once.
#pragma once

#include <string>

#include "economy/earn_panel.h"
#include "room/port.h"

namespace vaultmere::economy {

class HintCharge {
public:
    static constexpr int REQUIRED_HINT_PUZZLE_COINS = 5;
    using Answer = std::function<void(room::Payment)>;

    HintCharge(core::Context& context, SpentCoins& spent, EarnPanel& earnPanel, RewardedVideo& video);

    /// For a room in play: a purchase of the hint, answered at once where it is paid for, now or before. Otherwise the
    /// too-few-coins panel shows: its close button refuses, and its other ways out do not answer. A room never asks
    /// for a hint of kind 0, which only points at the back button.
    void charge(Answer answer, int level, int hintId);

    /// The earn panel has closed: the too-few-coins panel goes if it is no longer true.
    void earnPanelClosed();
    /// Takes the too-few-coins panel away without an answer. Gives whether it was showing.
    bool dismiss();

private:
    void refuse();

    core::Context& context_;
    core::Wallet& wallet_;
    SpentCoins& spent_;
    core::SavedList<std::string> SarrShownHint_;   ///< Kept as it was saved: no hint of kind 0 is charged for.
    core::SavedList<std::string> ZSarrShownHint_;  ///< The paid hints.
    core::Saved<bool> hintvar_;                    ///< A hint has been granted.
    core::Dialog panel_;
    Answer waiting_;  ///< The answer owed to the request that waits on the panel.
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
