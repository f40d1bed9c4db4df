// The bar along the top of every room. It wires the buttons that lead to the shell; the room wires its own.
#pragma once

#include "commonui/root_access.h"
#include "core/context.h"

namespace vaultmere::commonui {

class PlayBar {
public:
    PlayBar(core::Context& context, RootAccess& rootAccess);

    const stage::ClipPtr& clip() const { return clip_; }

    void showCoins(int coins);
    void showProgress(int percent);
    void showSwitches(bool music, bool effects);
    void showHighlightLook(HighlightLook look);

    /// The name box comes level with the slot that it names.
    void showItemName(stage::Text name, const stage::Clip& slot);
    void hideItemName();

    /// A coin flies from the balance to the hint button. A new flight ends the old one, which then never lands.
    void flyCoin(std::function<void()> landed);

private:
    stage::ClipPtr clip_;
    Point coinHome_;
    stage::Scope scope_;
};

}  // namespace vaultmere::commonui
