/*
 * Turns the callbacks of the game services into the account state that the game asks for, and
 * posts the completed-level count to the leaderboard. setUp() registers the callbacks; a sign-in,
 * or a session found signed in at start-up, ends in connected(), which updates the flags before it
 * tells the listeners. Work that must wait for a callback leaves a flag behind, as leaderclick_
 * and switching_ do.
 */
#include "services/account.h"

namespace vaultmere::services {
namespace {

constexpr int levelsBetweenReminders = 4;
constexpr stage::Duration signInAgainAfter{250};

}  // namespace

Account::Account(core::Context& context, const Hooks& hooks, NotificationStrip& strip,
                 std::function<void()> onConnected)
    : context_(context),
      hooks_(hooks),
      services_(context.platform.gameServices),
      strip_(strip),
      onConnected_(std::move(onConnected)),
      leaderboardId_(context.settings.text("services.leaderboard")),
      loginpopup_(context, "loginpopup"),
      scope_(context.stage) {
    scope_.onTap(loginpopup_["loginBtn"], [this] { trySignIn(); });
    loginpopup_.closeOnTap(scope_, "clbtn");
}

bool Account::available() {
    using Availability = platform::GameServices::Availability;
    if (!supported()) return false;
    const Availability availability = services_.availability();
    // A recoverable state brings up the service's own dialog but still returns false, so the
    // caller gives up this time and has to be called again.
    if (availability == Availability::UserRecoverable) services_.showErrorDialog();
    if (availability == Availability::Unavailable) context_.platform.log.write("the game services are unavailable");
    return availability == Availability::Available;
}

void Account::setUp() {
    if (!available()) return;
    services_.initialise({.initialised = scope_.guard([this] { onInitialised(); }),
                          .signedIn = scope_.guard([this] { onSignedIn(); }),
                          .signInFailed = scope_.guard([this](const std::string& message) { onSignInFailed(message); }),
                          .signedOut = scope_.guard([this] { onSignedOut(); })});
}

void Account::onInitialised() {
    // In the first session a player found signed in is not treated as connected here; only
    // onSignedIn() does that then.
    if (*context_.player.SessionNumber > 1 && signedIn()) connected();
}

void Account::trySignIn() {
    if (available()) services_.startSignIn();
}

void Account::onSignedIn() {
    connected();
    if (context_.screens.startedUp()) loginpopup_.hide();
    services_.loadPlayer(scope_.guard([this](const Result<std::string>& name) {
        context_.platform.log.write(name ? "signed in as " + *name : "no player profile: " + name.reason());
    }));
}

void Account::onSignInFailed(const std::string& message) {
    isSignInFailed_ = true;
    context_.platform.log.write("the sign-in failed: " + message);
}

void Account::connected() {
    strip_.show(NotificationStrip::Notice::SignedIn);
    isSignInFailed_ = false;
    isConnectedToGames_ = true;
    // The flag is set whatever signedIn() says, so only the first connection of a run can post
    // from here; later posts come from levelCompleted().
    if (!std::exchange(logcheck_, true) && signedIn()) recordScore();
    hooks_.showAccount(true);
    onConnected_();
}

void Account::switchAccounts() {
    context_.sounds.click();
    if (signedIn()) {
        signOutToSwitch();
    } else {
        showSignInPopup();
    }
}

// A disconnect does not always take at once, so it is tried three times before the plain sign-out.
void Account::signOutToSwitch() {
    // Set before the first disconnect, because onSignedOut() ignores a sign-out that finds the
    // flag clear.
    switching_ = true;
    services_.disconnect();
    if (signedIn()) services_.disconnect();
    if (signedIn() && !services_.disconnect()) services_.startSignOut();
}

void Account::onSignedOut() {
    if (!std::exchange(switching_, false)) return;
    strip_.show(NotificationStrip::Notice::SignedOut);
    isSignInFailed_ = true;
    scope_.after(signInAgainAfter, [this] { trySignIn(); });
    hooks_.showAccount(false);
}

void Account::levelCompleted(int level) {
    if (!supported()) return;
    if (signedIn()) {
        recordScore();
    } else if (level % levelsBetweenReminders == 0) {
        showSignInPopup();
    }
}

void Account::recordScore() {
    const int score = *context_.player.levels_completed_totally;
    // CloudCopy::decode reads the level count from this key, so the state must hold the current
    // number before it is uploaded.
    context_.state.put("levels_completed_totally", std::to_string(score));
    services_.postScore(leaderboardId_, score);
    if (std::exchange(leaderclick_, false)) services_.openLeaderboard(leaderboardId_);
}

void Account::openLeaderboard() {
    if (signedIn()) {
        services_.openLeaderboard(leaderboardId_);
    } else {
        // The request outlives the popup: if the player closes it and signs in later, the next
        // recordScore() still opens the board, once.
        leaderclick_ = true;
        showSignInPopup();
    }
}

}  // namespace vaultmere::services
