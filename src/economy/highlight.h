// Sells and switches the object highlight, which makes a level's objects sparkle.
#pragma once

#include "commonui/play_bar.h"
#include "economy/earn_panel.h"

namespace vaultmere::economy {

class Highlight {
public:
    static constexpr int REQUIRED_GLITER_COINS = 25;

    Highlight(core::Context& context, services::Analytics& analytics, EarnPanel& earnPanel, const Hooks& hooks);

    /// For every level load, before the room is given access: the first level ever has its highlight free and on.
    void levelLoaded(int level);

    /// Whether it is on, and the look of the play bar's button.
    commonui::HighlightLook look(int level) const;

    /// The play bar's highlight button.
    void toggle(int level);
    void dismiss();

private:
    enum class Page { Buy = 1, SwitchOn, SwitchOff };

    int level() const { return level_; }
    bool on(int level) const;
    bool owned(int level) const;
    void show(Page page);
    void confirm();
    void sendToEarn();
    void switchTo(bool on);

    core::Context& context_;
    services::Analytics& analytics_;
    core::Wallet& wallet_;
    EarnPanel& earnPanel_;
    const Hooks& hooks_;
    int level_ = 0;                               ///< That the panel was opened for.
    core::SavedList<int> arrGliterEnabled_;       ///< The levels where it is on.
    core::SavedList<int> arrGlitercoindeducted_;  ///< The levels where it is paid for.
    core::Saved<int> freeGlow_;                   ///< The level where it is free.
    core::Saved<bool> initialGliter_show_;        ///< That level has been chosen.
    core::Dialog GliterMC_;
    core::Panel glitterpopup_;  ///< Confirms a switch.
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
