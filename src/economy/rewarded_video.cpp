/*
 * Runs one rewarded advert unit and turns its events into payment, pausing and spinner changes.
 * setUp makes the unit and starts the first load. show plays a loaded video or leaves a flag for
 * the loaded event, and closing resumes the game and loads the next video.
 */
#include "economy/rewarded_video.h"

#include <utility>

namespace vaultmere::economy {

RewardedVideo::RewardedVideo(core::Context& context, services::Analytics& analytics, AppPause& pause,
                             AdvertConsent& consent, Listener listener)
    : context_(context), analytics_(analytics), pause_(pause), consent_(consent), listener_(std::move(listener)) {}

void RewardedVideo::setUp() {
    platform::AdvertEvents events;
    events.loaded = [this] {
        // Clearing the flag as it is read keeps later background loads, such as the one after
        // closing, from opening a video unasked.
        if (std::exchange(showWhenLoaded_, false)) rewardedVideoAd_->show();
    };
    events.loadFailed = [this] { loadFailed(); };
    events.shown = [this] { opened(); };
    events.failedToShow = [this] { hideSpinners(); };
    events.rewardEarned = [this] { listener_.pay(std::exchange(forHint_, false)); };
    events.dismissed = [this] { closed(); };
    rewardedVideoAd_ = context_.platform.adverts.makeUnit(
        platform::AdvertKind::Rewarded, context_.settings.text("economy.adverts.Rewaredvideoads"), std::move(events));
    if (rewardedVideoAd_) rewardedVideoAd_->load();
}

void RewardedVideo::show(stage::Clip& spinner) {
    if (!rewardedVideoAd_) return;
    rewardbtnclk_ = true;
    spinner.show();
    spinners_.push_back(spinner.shared_from_this());
    if (rewardedVideoAd_->loaded()) {
        rewardedVideoAd_->show();
    } else {
        showWhenLoaded_ = true;
        rewardedVideoAd_->load();
    }
}

void RewardedVideo::loadFailed() {
    // The order matters: while consent is unsettled, the exchange is not reached and the press
    // stays noted for a later failure.
    if (consent_.settled() && std::exchange(rewardbtnclk_, false)) consent_.showNoAdvertPanel();
    hideSpinners();
}

void RewardedVideo::opened() {
    analytics_.send(services::events::logRewardVideoOpenedEvent,
                    listener_.dismissHintPanel() ? "NoCoinPop" : "Shop_MC");
    hideSpinners();
    pause_.pauseGame();
}

void RewardedVideo::closed() {
    consent_.hideNoAdvertPanel();
    hideSpinners();
    pause_.resumeGame();
    rewardedVideoAd_->load();
}

void RewardedVideo::hideSpinners() {
    // The list is emptied as it is taken, so the second call, on closing, does not hide the same
    // spinners again.
    for (const stage::ClipPtr& spinner : std::exchange(spinners_, {})) spinner->hide();
}

}  // namespace vaultmere::economy
