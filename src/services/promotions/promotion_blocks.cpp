/*
 * Fills the exit block and the reward block of whichever panel is about to show. A fill puts the
 * package's card into the block, or leaves the block in its offline state when there is no card.
 * Packages with a card are remembered in laidOut_ until shown() advances them, so callers fill
 * first and call shown() afterwards. exitTap_ and rewardTap_ hold the events under which later
 * taps are reported, and depend on which panel was filled.
 */
#include "services/promotions/promotion_blocks.h"

#include "stage/fit.h"

namespace vaultmere::services {
namespace {

// The states of a block, and of its heading.
constexpr int offline = 1;
constexpr int online = 2;
constexpr int newRelease = 1;
constexpr int recommended = 2;

// The counter keys follow the order of Catalogue::categories.
PromotionPackage::Names exitNames() {
    return {.file = "Exit_promo",
            .versionFile = "Exitpromotion.xml",
            .versionElement = "Exitpromo_version",
            .versionKey = "ExitPromotion_version",
            .counterKeys = {"newrelease_promo_count", "Recomanded_promo_count", "Trending_promo_count",
                            "Latest_promo_count"},
            .categoryKey = "promocategory"};
}

PromotionPackage::Names rewardNames() {
    return {.file = "Reward_promo",
            .versionFile = "Rewardpromotion.xml",
            .versionElement = "Rewardpromo_version",
            .versionKey = "RewardPromotion_version",
            .counterKeys = {"Rewardnewrelease_promo_count"}};
}

}  // namespace

// Returns whether a card was placed; the callers choose the tap event by it.
bool PromotionBlocks::layOut(stage::Clip& block, PromotionPackage& package, int firstHeading) {
    const stage::ClipPtr card = package.card();
    block.goTo(card ? online : offline);
    if (!card) return false;
    stage::fitInto(block.at("exit_promo"), card);
    // The heading never falls below firstHeading: with 2, category 1 gets heading 2, while
    // category 3 keeps 3.
    block.at("pro_heading").goTo(std::max(package.category(), firstHeading));
    // A package laid out twice before shown() is listed once, so it advances by one step and not
    // two.
    if (std::find(laidOut_.begin(), laidOut_.end(), &package) == laidOut_.end()) laidOut_.push_back(&package);
    return true;
}

void PromotionBlocks::shown() {
    // The exchange empties the list, so a second call without a fill in between advances nothing.
    for (PromotionPackage* package : std::exchange(laidOut_, {})) package->advance();
}

PromotionBlocks::PromotionBlocks(core::Context& context, Analytics& analytics)
    : context_(context),
      analytics_(analytics),
      exit_(context, exitNames(),
            [this](const PromotedGame& game) {
                // Until a fill has chosen an event, a tap is not reported.
                if (exitTap_ != nullptr) analytics_.send(*exitTap_, game.name);
            }),
      reward_(context, rewardNames(),
              [this](const PromotedGame&) {
                  if (rewardTap_ != nullptr) analytics_.send(*rewardTap_);
              }),
      scope_(context.stage) {}

void PromotionBlocks::checkVersions() {
    reward_.checkVersion();
    exit_.checkVersion();
}

void PromotionBlocks::fillExitPanel(stage::Clip& panel) {
    // Without a card the earlier event stays, as there is no new card to tap.
    if (fillExitBlock(panel, newRelease)) exitTap_ = &events::logGameExit_promo;
}

// Beside the reward block, which has the heading for new releases, the exit block does not repeat it.
void PromotionBlocks::fillRewardBox(stage::Clip& panel) {
    if (fillRewardBlock(panel)) rewardTap_ = &events::logLevelendrewardpromo;
    if (!fillExitBlock(panel, recommended)) return;
    exitTap_ = &events::logGamecongrate_promo;
    rewardTap_ = &events::logLevelendrewardpromo;
}

void PromotionBlocks::fillDailyGift(stage::Clip& panel) {
    if (fillRewardBlock(panel)) rewardTap_ = &events::logDailyrewardpromo;
    if (fillExitBlock(panel, recommended)) rewardTap_ = &events::logDailyrewardpromo;
}

void PromotionBlocks::fillLevelEnd(stage::Clip& panel, bool rewardWaiting) {
    if (rewardWaiting) {
        // While a reward waits, no package is laid out, so this panel adds nothing for shown() to
        // advance.
        fillOffline(panel);
    } else {
        fillExitBlock(panel, newRelease);
    }
}

void PromotionBlocks::fillOffline(stage::Clip& panel) {
    panel.at("promo_mc").goTo(offline);
    // The button is wired at each fill, whether or not a card then covers the offline state.
    scope_.onPress(panel.at("promo_mc/Gplay_btn"), [this] { openExitOffline(); });
}

bool PromotionBlocks::fillExitBlock(stage::Clip& panel, int firstHeading) {
    // Must come first: layOut() then switches the block online if there is a card, and the other
    // order would turn a filled block back to offline.
    fillOffline(panel);
    return layOut(panel.at("promo_mc"), exit_, firstHeading);
}

bool PromotionBlocks::fillRewardBlock(stage::Clip& panel) {
    // No offline state is set here, because layOut() sets one of the two states itself.
    scope_.onPress(panel.at("promo_mc1/Gplay_btn"), [this] { openRewardOffline(); });
    return layOut(panel.at("promo_mc1"), reward_, newRelease);
}

void PromotionBlocks::openExitOffline() {
    context_.platform.links.open(context_.settings.text("services.promotions.exitOffline.link"));
    // The page opens in any case; only the report depends on an exit event having been chosen.
    if (exitTap_ == nullptr) return;
    analytics_.send(events::logGameoffline_promo, context_.settings.text("services.promotions.exitOffline.name"));
}

void PromotionBlocks::openRewardOffline() {
    context_.platform.links.open(context_.settings.text("services.promotions.rewardOffline.link"));
    analytics_.send(events::logGameoffline_promo, context_.settings.text("services.promotions.rewardOffline.name"));
}

}  // namespace vaultmere::services
