// The bar along the top of every room. The level host makes it for a level and wires its own buttons; the room shows
// it in each playthrough and wires the rest. It shows the coins by itself, and all else as it is told.
#pragma once

#include "core/context.h"

namespace vaultmere::commonui {

/// The look of the object-highlighting button.
struct HighlightLook {
    bool on = false;
    bool priced = true;  ///< False where highlighting is free, paid for or on.
    int price = 0;       ///< In coins.
};

/// What the hint and the walkthrough of the level cost, in coins, as the shell will charge them.
struct HelpPrices {
    int hint = 0;
    int walkthrough = 0;
};

class PlayBar {
public:
    PlayBar(core::Context& context, int level, HelpPrices prices, HighlightLook look);

    const stage::ClipPtr& clip() const { return clip_; }

    void showProgress(int percent);
    void showSwitches(bool music, bool effects);
    void showHighlightLook(HighlightLook look);

    /// The name box comes level with the slot that it names.
    void showItemName(stage::Text name, const stage::Clip& slot);
    void hideItemName();

    /// A coin flies from the balance to the hint button. A new flight ends the old one, which then never lands.
    void flyCoin(std::function<void()> landed);
    /// Puts away what a playthrough left on it: the name box and a coin in flight.
    void settle();

private:
    stage::ClipPtr clip_;
    Point coinHome_;
    stage::Scope scope_;
};

}  // namespace vaultmere::commonui
