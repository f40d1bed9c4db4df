/*
 * Pauses the game when the app is deactivated and resumes it on return. pauseGame notes the time
 * and sets a flag, which cameBack clears. After a normal pause the popup stays up until its
 * continue button calls resumeGame, while cameBack deals with a long absence on its own.
 */
#include "economy/app_pause.h"

namespace vaultmere::economy {
namespace {

constexpr std::chrono::minutes longAbsence{3};

}  // namespace

AppPause::AppPause(core::Context& context, const Hooks& hooks, std::function<void()> backAfterLong)
    : context_(context),
      hooks_(hooks),
      backAfterLong_(std::move(backAfterLong)),
      popupMc_(context, "popupMc"),
      scope_(context.stage) {
    context.platform.lifeCycle.deactivate = scope_.guard([this] { pauseGame(); });
    context.platform.lifeCycle.activate = scope_.guard([this] { cameBack(); });
    scope_.onPress(popupMc_["continu"], [this] { resumeGame(); });
}

void AppPause::pauseGame() {
    deActivatedate_ = context_.platform.clock.sinceEpoch();
    isAppInBackground_ = true;
    context_.sounds.stopAll();
    // Before start-up is complete there is no popup to show, but the level is still paused and the
    // state written.
    if (context_.screens.startedUp()) {
        context_.sounds.effectsoundoff.store();
        context_.sounds.bgsoundoff.store();
        context_.language.confirm();
        hooks_.hidePauseOverlay();
        popupMc_.show();
    }
    hooks_.pauseLevel();
    context_.state.write();
}

void AppPause::pauseIdlePlayer() {
    context_.sounds.stopAll();
    context_.sounds.effectsoundoff.store();
    hooks_.pauseLevel();
}

void AppPause::cameBack() {
    // An activation with no pause before it is ignored.
    const bool wasPaused = std::exchange(isAppInBackground_, false);
    if (!wasPaused) return;
    // A pause during start-up shows no popup, so no continue button will bring the music back.
    if (!popupMc_.visible()) resumeGame();
    // With a limit of 180,000 milliseconds, exactly three minutes away already counts as long.
    if (context_.startup.reached(core::Step::ReleasedLevels) &&
        context_.platform.clock.sinceEpoch() - deActivatedate_ >= longAbsence) {
        backAfterLong_();
    }
}

void AppPause::resumeGame() {
    context_.sounds.stopAll();
    popupMc_.hide();
    // The title music plays when no level was there to resume, and not before start-up has reached
    // the music step.
    if (!hooks_.resumeLevel() && context_.startup.reached(core::Step::BackKeyAndMusic)) {
        context_.sounds.playTitleMusic();
    }
}

}  // namespace vaultmere::economy
