// Lays out the promotion blocks of all panels, and reports a tap under the panel that showed a package last.
#pragma once

#include "services/analytics.h"
#include "services/promotions/promotion_package.h"

namespace vaultmere::services {

class PromotionBlocks {
public:
    PromotionBlocks(core::Context& context, Analytics& analytics);

    void checkVersions();

    // Each takes a whole panel, and is called whenever that opens; then shown counts the showing.
    void fillExitPanel(stage::Clip& panel);
    void fillRewardBox(stage::Clip& panel);
    void fillDailyGift(stage::Clip& panel);
    void fillOffline(stage::Clip& panel);  ///< The pause overlay, which never shows a package.
    /// The level-complete panel, also when the level is recorded as completed. It leaves the surface as it was.
    void fillLevelEnd(stage::Clip& panel, bool rewardWaiting);
    /// Each package that the panel laid out since the last call moves on to its next game.
    void shown();

private:
    /// Both give whether the block now shows its package.
    bool fillExitBlock(stage::Clip& panel, int firstHeading);
    bool fillRewardBlock(stage::Clip& panel);
    bool layOut(stage::Clip& block, PromotionPackage& package, int firstHeading);
    void openExitOffline();
    void openRewardOffline();

    core::Context& context_;
    Analytics& analytics_;
    const Event* exitTap_ = nullptr;  ///< What a tap on each package is reported as, if anything.
    const Event* rewardTap_ = nullptr;
    PromotionPackage exit_;
    PromotionPackage reward_;
    std::vector<PromotionPackage*> laidOut_;  ///< Since the last showing was counted.
    stage::Scope scope_;
};

}  // namespace vaultmere::services
