// Invitations: a new player's first launch credits the inviter, who claims the coins at a later launch.
#pragma once

#include "core/panel.h"
#include "services/analytics.h"

namespace vaultmere::services {

class Referrals {
public:
    Referrals(core::Context& context, Analytics& analytics);

    /// Credits this install's inviter, once, and looks for coins that wait for this player.
    void start();
    void openInvite();

private:
    void share();
    void askInstallReferrer();
    void creditInviter(const std::string& referrer);  ///< If the referrer names one.
    void checkWaitingCoins();
    void offerClaim(int counter);
    void claim();
    void claimLanded();
    void pay(int coins);
    void writePresence();

    core::Context& context_;
    Analytics& analytics_;
    platform::RealtimeDatabase& database_;
    std::string inviteMarker_;  ///< The marker that begins every invite id.
    int key_;
    std::string inviteId_;               ///< The player's own invite id; empty on a device without an identifier.
    int offeredCount_ = 0;               ///< The counter that the claim popup offers.
    core::Saved<bool> callOnlyOnce_;     ///< The install referrer has been handled.
    core::Saved<bool> isShareRefferal_;  ///< The player has invited someone.
    core::Panel Invitepopup_;
    core::Panel refferalRewrdPopUp_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
