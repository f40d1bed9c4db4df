#include "services/referrals.h"

#include "package/url_encoding.h"
#include "services/invite_code.h"

namespace vaultmere::services {
namespace {

constexpr int refferalBonus = 10;  // Coins for each new player.
constexpr stage::Duration closeAfterClaim{1500};

std::string counterOf(const std::string& id) {
    return "referrals/" + id + "/Coin";
}

}  // namespace

Referrals::Referrals(core::Context& context, Analytics& analytics)
    : context_(context),
      analytics_(analytics),
      database_(context.platform.database),
      inviteMarker_(context.settings.text("services.referrals.marker")),
      key_(context.settings.number("services.referrals.key")),
      callOnlyOnce_(context.state, "callOnlyOnce"),
      isShareRefferal_(context.state, "isShareRefferal"),
      Invitepopup_(context, "Invitepopup"),
      refferalRewrdPopUp_(context, "refferalRewrdPopUp"),
      scope_(context.stage) {
    if (isPathSegment(context.platform.deviceId)) inviteId_ = inviteMarker_ + context.platform.deviceId;

    scope_.onTap(Invitepopup_["invitebtn"], [this] { share(); });
    Invitepopup_.closeOnTap(scope_, "closebtn");
    refferalRewrdPopUp_.closeOnTap(scope_, "closeBtn");
    stage::Clip& coins = refferalRewrdPopUp_["coin1"];
    scope_.onState(coins, coins.lastState(), [this, &coins] {
        coins.goTo(1);
        claimLanded();
    });
}

void Referrals::start() {
    if (!database_.supported() || inviteId_.empty()) return;
    if (!*callOnlyOnce_) askInstallReferrer();
    if (*isShareRefferal_) checkWaitingCoins();
}

void Referrals::openInvite() {
    Invitepopup_["coinbox"].setNumber(refferalBonus);
    Invitepopup_.show();
    context_.sounds.click();
}

void Referrals::share() {
    if (inviteId_.empty()) return;
    analytics_.send(events::loginvitefrends);
    isShareRefferal_.set(true);
    context_.state.write();
    if (!context_.platform.sharing.supported()) return;
    // Every mark is escaped, as in the links that players have shared already.
    const std::string link =
        context_.settings.text("store.gamePage") + "&referrer=" + urlEncoded(scramble(inviteId_, key_), Marks::Escaped);
    context_.platform.sharing.share("Reffer and Get Reward", link,
                                    scope_.guard([this] { analytics_.send(events::logsharecomplete); }));
}

void Referrals::askInstallReferrer() {
    context_.platform.installReferrer.query(scope_.guard([this](const Result<std::string>& referrer) {
        if (!referrer) return;
        creditInviter(*referrer);
        callOnlyOnce_.set(true);
        context_.state.write();
    }));
}

void Referrals::creditInviter(const std::string& referrer) {
    const std::string RefferalId = scramble(referrer, key_);
    if (RefferalId.find(inviteMarker_) == std::string::npos || !isPathSegment(RefferalId)) return;
    // A player who installs through their own link invites nobody.
    if (RefferalId == inviteId_) return;
    database_.transact(
        counterOf(RefferalId), [](int coins) { return coins + refferalBonus; },
        scope_.guard([this](const Result<int>& before) {
            if (before) writePresence();
        }));
}

void Referrals::checkWaitingCoins() {
    database_.read(counterOf(inviteId_), scope_.guard([this](const Result<int>& counter) {
        if (counter && *counter > 0) offerClaim(*counter);
    }));
}

void Referrals::offerClaim(int counter) {
    offeredCount_ = counter;
    const int friends = counter / refferalBonus;
    refferalRewrdPopUp_["txtCoins"].setNumber(context_.wallet.balance());
    refferalRewrdPopUp_["cointxt"].setText(fmt::format("{}X{}={}", friends, refferalBonus, friends * refferalBonus));
    refferalRewrdPopUp_.show();
    scope_.onPress(refferalRewrdPopUp_["claimBtn"], [this] { claim(); });
}

void Referrals::claim() {
    context_.sounds.click();
    scope_.off(refferalRewrdPopUp_["claimBtn"], stage::Touch::Press);
    context_.sounds.playCoins();
    refferalRewrdPopUp_["coin1"].play(2);
}

// Only what has left the counter is paid, or a failed reduction would pay again at every launch.
void Referrals::claimLanded() {
    database_.transact(
        counterOf(inviteId_), [offered = offeredCount_](int coins) { return coins - offered; },
        scope_.guard([this](const Result<int>& before) {
            if (before && *before > 0) pay(std::min(*before, offeredCount_));
            if (before) writePresence();
            scope_.after(closeAfterClaim, [this] {
                refferalRewrdPopUp_.hide();
                context_.wallet.commit();
            });
        }));
}

void Referrals::pay(int coins) {
    analytics_.send(events::logreferalrewardclaim);
    context_.wallet.add(coins);
    context_.state.write();
    refferalRewrdPopUp_["txtCoins"].setNumber(context_.wallet.balance());
}

void Referrals::writePresence() {
    database_.setPresence("status/" + inviteId_, "connected", "disconnected");
}

}  // namespace vaultmere::services
