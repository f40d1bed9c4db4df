/*
 * Fills the level-complete panel with promotions, score and coins, and connects its buttons to the
 * hooks, the economy and the store links. fill() does this anew for each panel it is given. Two
 * rotations run across showings: the more-games tile, whose position lives in this object, and the
 * banner, whose position is saved in the state.
 */
#include "levelhost/level_end_panel.h"

#include <cmath>

namespace vaultmere::levelhost {
namespace {

constexpr double scoreDividend = 1'000'000;
constexpr unsigned lowestDivisor = 140;
constexpr unsigned divisors = 11;

}  // namespace

LevelEndPanel::LevelEndPanel(core::Context& context, services::Analytics& analytics,
                             services::PromotionBlocks& promotions, economy::Economy& economy,
                             StoreLinkConfirm& storeLink, Hooks hooks)
    : context_(context),
      analytics_(analytics),
      promotions_(promotions),
      economy_(economy),
      storeLink_(storeLink),
      hooks_(std::move(hooks)),
      fpromo1_(context.state, "fpromo1", 1),
      scope_(context.stage) {}

void LevelEndPanel::fill(int level, stage::Clip& panel) {
    // Held weakly, so this object does not keep the panel alive after its room has gone.
    panel_ = panel.shared_from_this();
    // The block is laid out, and counted as shown, as the panel opens and again as the completion is recorded, so the
    // package moves on twice with every completion. While the level's reward is waiting, the reward box shows it.
    for (int showing = 0; showing < 2; ++showing) {
        promotions_.fillLevelEnd(panel, !context_.player.hasClaimedReward(level));
        promotions_.shown();
    }

    panel.at("leveltxt").setNumber(level);
    panel.at("score1").setNumber(pickScore());
    context_.wallet.showIn(panel.at("txtCoins"));
    // The last level has no next one, so its button is hidden.
    panel.at("mcNext1").setVisible(level < core::lastLevel);

    scope_.onPress(panel.at("mcNext1"), hooks_.next);
    scope_.onPress(panel.at("CongHome"), [this] {
        hooks_.home();
        context_.sounds.click();
    });
    scope_.onPress(panel.at("playagnbtn2"), [this] {
        // The replay hook may take the panel away, so it is forgotten first.
        forget();
        hooks_.replay();
        economy_.interstitials.showIfLoaded();
    });
    scope_.onPress(panel.at("earnbtn1"), [this] {
        context_.sounds.click();
        economy_.earnPanel.openOnCoins();
    });
    scope_.onPress(panel.at("CongRate"), hooks_.rate);
    scope_.onPress(panel.at("sharebtn"), hooks_.share);
    scope_.onPress(panel.at("support"), hooks_.support);

    // Each showing brings on the next tile of other games, and the banner shows the next entry at the next one.
    moreGamesTile_ = moreGamesTile_ % panel.at("m1").lastState() + 1;
    wireOtherGames(panel);
    stage::Clip& banner = panel.at("promo1");
    // Advanced only after wireOtherGames() has shown the current entry. Taking the remainder of
    // the banner's actual state keeps the saved number between 1 and the last state.
    fpromo1_.set(banner.state() % banner.lastState() + 1);
}

void LevelEndPanel::wireOtherGames(stage::Clip& panel) {
    for (const char* button : {"moreg", "moreg1"}) {
        scope_.onPress(panel.at(button), [this] {
            storeLink_.offerMakerPage();
            context_.sounds.click();
            analytics_.send(services::events::logMoreGamesEvent, "After_100Levels");
        });
    }

    stage::Clip& tile = panel.at("m1");
    tile.goTo(moreGamesTile_);
    scope_.onTap(tile, [this] {
        context_.sounds.click();
        storeLink_.confirm(link("otherGames.moreArrN", moreGamesTile_));
    });

    stage::Clip& banner = panel.at("promo1");
    banner.goTo(*fpromo1_);
    // The entry is captured by value because fill() moves fpromo1_ on right after this, and the
    // button must open the link of the entry on display.
    scope_.onPress(banner.at("btn"), [this, entry = banner.state()] {
        context_.platform.links.open(link("otherGames.newpromarr1", entry));
    });
}

std::string LevelEndPanel::link(std::string_view listKey, int entry) const {
    const std::vector<std::string> links = context_.settings.texts(listKey);
    // Entry 3 is at index 2. Entry 0 would wrap round to a huge index, so it fails the bounds test
    // below and yields no link.
    const auto index = static_cast<std::size_t>(entry - 1);
    return index < links.size() ? links[index] : "";
}

int LevelEndPanel::pickScore() {
    // The divisor lies between 140 and 150, so the score lies between 6667 and 7143; it does not
    // depend on how the level was played.
    const auto divisor = static_cast<double>(lowestDivisor + context_.random() % divisors);
    return static_cast<int>(std::lround(scoreDividend / divisor));
}

}  // namespace vaultmere::levelhost
