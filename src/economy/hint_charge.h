// Charges for a room's hints, each only once.
#pragma once

#include <string>

#include "economy/earn_panel.h"

namespace vaultmere::economy {

class HintCharge {
public:
    static constexpr int REQUIRED_HINT_PUZZLE_COINS = 5;
    using Answer = std::function<void(bool granted)>;

    HintCharge(core::Context& context, Coins& coins, EarnPanel& earnPanel, RewardedVideo& video);

    /// For a room in play. Answers true at once if the hint is paid for, now or before. Otherwise the too-few-coins
    /// panel shows: its close button answers false, and its other ways out do not answer. A room never asks for a
    /// hint of kind 0, which only points at the back button.
    void charge(Answer answer, int level, int hintId);
    bool hintPaid(int level, int hintId) const;

    /// The earn panel has closed: the too-few-coins panel goes if it is no longer true.
    void earnPanelClosed();
    /// Takes the too-few-coins panel away without an answer. Gives whether it was showing.
    bool dismiss();

private:
    void refuse();

    core::Context& context_;
    Coins& coins_;
    core::SavedList<std::string> SarrShownHint_;   ///< Kept as it was saved: no hint of kind 0 is charged for.
    core::SavedList<std::string> ZSarrShownHint_;  ///< The paid hints.
    core::Saved<bool> hintvar_;                    ///< A hint has been granted.
    Dialog panel_;
    Answer Hint1funSuccess_;  ///< Of the request that waits on the panel.
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
