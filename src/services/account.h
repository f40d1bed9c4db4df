// Signing in to the game services, and the leaderboard of completed levels.
#pragma once

#include <functional>

#include "core/panel.h"
#include "services/hooks.h"
#include "services/notification_strip.h"

namespace vaultmere::services {

class Account {
public:
    /// `onConnected` runs whenever the player signs in, or is found signed in.
    Account(core::Context& context, const Hooks& hooks, NotificationStrip& strip, std::function<void()> onConnected);

    void setUp();

    bool supported() const { return services_.supported(); }
    bool signedIn() const { return services_.signedIn(); }
    /// True until the player is known to be signed in, and again after a failure or a sign-out.
    bool signInFailed() const { return isSignInFailed_; }
    /// The player has been signed in at some time in this run.
    bool connectedInThisRun() const { return isConnectedToGames_; }

    void trySignIn();
    void switchAccounts();
    void showSignInPopup() { loginpopup_.show(); }

    /// Posts the score; a player who is not signed in is asked to after every fourth level.
    void levelCompleted(int level);
    void openLeaderboard();

private:
    bool available();
    void onInitialised();
    void onSignedIn();
    void onSignInFailed(const std::string& message);
    void onSignedOut();
    void connected();
    void signOutToSwitch();
    void recordScore();

    core::Context& context_;
    const Hooks& hooks_;
    platform::GameServices& services_;
    NotificationStrip& strip_;
    std::function<void()> onConnected_;
    std::string leaderboardId_;
    core::Panel loginpopup_;
    bool isSignInFailed_ = true;
    bool isConnectedToGames_ = false;
    bool logcheck_ = false;     ///< A sign-in has posted the score in this run.
    bool leaderclick_ = false;  ///< The board was asked for while signed out, and opens with the next score.
    bool switching_ = false;    ///< The sign-out of an account switch is awaited.
    stage::Scope scope_;
};

}  // namespace vaultmere::services
