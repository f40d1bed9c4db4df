/*
 * Passes events between the parts that LevelHost holds. Taps on the level select go to the
 * services and the economy, while an entry of the title page or a change of the network fans out
 * to the popups and badges. The parts call back in here when files change, when the level select
 * is entered and when the end panel asks for the next level.
 */
#include "levelhost/level_host.h"

namespace vaultmere::levelhost {

// The parts are built by the default initialisers in the header, in the order of declaration. The
// context, services, economy and hooks must stay declared ahead of them, since gamePage and
// endPanel copy functions out of hooks.
LevelHost::LevelHost(core::Context& shared, core::LevelSaves& levelSaves, services::Services& online,
                     economy::Economy& money, Hooks shell)
    : context(shared), saves(levelSaves), services(online), economy(money), hooks(std::move(shell)) {
    wireLevelSelect();
}

void LevelHost::wireLevelSelect() {
    scope_.onTap(select["downlolad_btn"], [this] { downloadPopup.open(); });
    scope_.onTap(select["mcgameSelect1"], [this] { services.account.openLeaderboard(); });
    scope_.onTap(select["inviteshare"], [this] { services.referrals.openInvite(); });
    scope_.onTap(select["bonus"], [this] { economy.giftBox.tapped(); });
    scope_.onTap(select["moregames_mc"], [this] {
        context.sounds.click();
        services.promotionButtons.openMakerPage();
    });
    scope_.onTap(select["earnbtn"], [this] {
        economy.earnPanel.openOnCoins();
        context.sounds.click();
    });
    scope_.onTap(select["earnbtnkey"], [this] {
        economy.earnPanel.openOnKeys();
        context.sounds.click();
    });
}

void LevelHost::titleEntered() {
    newRelease.hide();
    storeLink.hide();
    deletion.hidePopup();
    downloadPopup.hide();
    downloadPopup.dropWaitingBlocks();
}

void LevelHost::levelSelectEntered() {
    completion.levelLeft();
    badges.hidePopups();
    economy.levelSelectEntered();
    // GiftTimer shows only while no gift box is available, as judged once at this entry, after the
    // economy has handled it.
    select["GiftTimer"].setVisible(!economy.giftBox.available());
    hooks.levelSelectEntered();
}

void LevelHost::networkLost() {
    badges.networkLost();
    downloadPopup.refresh();
}

void LevelHost::networkRestored() {
    badges.networkRestored();
    downloadPopup.refresh();
}

void LevelHost::filesChanged() {
    select.refreshBadges();
    downloadPopup.refresh();
}

// openAfter adds the one itself, so it gets the level just left: going on from level 7 opens level
// 8.
void LevelHost::goOnToNextLevel() {
    gamePage.leaveLevel();
    select.openAfter(gamePage.level());
}

}  // namespace vaultmere::levelhost
