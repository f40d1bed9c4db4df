/*
 * Keeps one full-screen advert loaded and shows it on request or after enough minutes of play.
 * Once set up, the unit reports back through events: the game pauses while the advert is up, and
 * its dismissal resumes the game, restarts the count and loads the next. The minute timer shares
 * the same showing path, after a short warning.
 */
#include "economy/interstitials.h"

namespace vaultmere::economy {
namespace {

constexpr std::chrono::minutes timeItration{1};  ///< Between two ticks of the timer.
constexpr int adShowCount = 10;                  ///< The ticks after which an advert is due.
constexpr std::chrono::seconds warning{2};

}  // namespace

Interstitials::Interstitials(core::Context& context, services::Analytics& analytics, AppPause& pause,
                             const Hooks& hooks)
    : context_(context),
      analytics_(analytics),
      pause_(pause),
      hooks_(hooks),
      adload_(context, "AdLoadMc"),
      scope_(context.stage) {}

void Interstitials::setUp() {
    platform::AdvertEvents events;
    events.loadFailed = [this] {
        analytics_.send(services::events::logFullVideoRequestFailed);
        adload_.hide();
    };
    events.shown = [this] {
        analytics_.send(services::events::logFullVideoSuccessEvent);
        pause_.pauseGame();
    };
    events.failedToShow = [this] { adload_.hide(); };
    events.dismissed = [this] {
        pause_.resumeGame();
        // The count restarts here, when an advert has been seen off, and not when one falls due. A
        // failed attempt therefore leaves the advert due.
        minutesSinceAdvert_ = 0;
        adload_.hide();
        load();
    };
    interstitial_ = context_.platform.adverts.makeUnit(
        platform::AdvertKind::Interstitial, context_.settings.text("economy.adverts.videoads"), std::move(events));
    load();
}

void Interstitials::load() {
    if (!interstitial_) return;
    interstitial_->load();
    analytics_.send(services::events::logFullVideoRequestEvent);
}

void Interstitials::loadIfMissing() {
    if (!loaded()) load();
}

void Interstitials::showIfLoaded() {
    if (loaded()) {
        interstitial_->show();
    } else {
        // Between the warning and this call the advert may have gone, so the announcement is taken
        // down.
        adload_.hide();
        load();
    }
}

void Interstitials::startTimer() {
    // An id of 0 means no timer. Later entries of the game page keep the running one, so minutes
    // are not counted twice.
    if (minuteTimer_ == 0) minuteTimer_ = scope_.every(timeItration, [this] { minutePlayed(); });
}

void Interstitials::minutePlayed() {
    // Minutes in the background or without a level do not count.
    if (pause_.inBackground() || !hooks_.levelLoaded()) return;
    // Ticks 1 to 9 end here. From the tenth on, each counted minute tries again until an advert is
    // dismissed.
    if (++minutesSinceAdvert_ < adShowCount) return;
    // Without a loaded advert there is no warning, but the delayed call still runs and asks for
    // one.
    if (loaded()) adload_.show();
    scope_.after(warning, [this] { showIfLoaded(); });
}

}  // namespace vaultmere::economy
