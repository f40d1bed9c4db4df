// What the play bar and the level-complete panel ask of the shell.
#pragma once

#include "stage/clip.h"

namespace vaultmere::commonui {

/// The look of the play bar's object-highlighting button.
struct HighlightLook {
    bool on = false;
    bool priced = true;  ///< False where highlighting is free, paid for or on.
};

class RootAccess {
public:
    virtual ~RootAccess() = default;

    // The play bar. Prices and looks are those of the current level.

    virtual int walkthroughPrice() const = 0;
    virtual HighlightLook highlightLook() const = 0;
    virtual void deductWalkthroughCoins1() = 0;  ///< The walkthrough button.
    virtual void gliteronofffun() = 0;           ///< The highlighting button.
    virtual void main_langfun() = 0;             ///< The language button.
    virtual void MainMenu() = 0;                 ///< The home button. It may destroy the room.
    virtual void rFun() = 0;                     ///< The rate button.

    // The level-complete panel.

    /// The picture of the loaded exit promotion; null if there is none, or while the level's reward is waiting.
    virtual stage::ClipPtr exitPromotion() = 0;
    virtual int promocategory() const = 0;  ///< The state of the promotion's heading.
    virtual void TonewPromotion() = 0;      ///< The promotion has been shown.
    virtual void offlineGplay_btn_clicked() = 0;
};

}  // namespace vaultmere::commonui
