// Sells the current level's walkthrough, which opens outside the game.
#pragma once

#include <string>

#include "economy/earn_panel.h"

namespace vaultmere::economy {

/// The price rises with the player's experience.
int walkthroughPriceAfter(int levelsCompleted);

class Walkthrough {
public:
    Walkthrough(core::Context& context, EarnPanel& earnPanel);

    int price(int level) const;
    /// The play bar's walkthrough button.
    void open(int level);
    void dismiss() { mcWalkthrough_.hide(); }

private:
    enum class Page { Offer = 1, TooFewCoins, Bought };

    void show(Page page);
    bool bought() const;
    void buy();
    void openVideo();
    void markBought();
    std::string link() const;

    core::Context& context_;
    core::Wallet& wallet_;
    int level_ = 0;                            ///< That the panel was opened for.
    core::Saved<Json> arrWalkthroughEnabled_;  ///< Entry n holds n once level n's is bought.
    core::Saved<bool> dontshow_videovar_;      ///< The panel's check box.
    core::Dialog mcWalkthrough_;
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
