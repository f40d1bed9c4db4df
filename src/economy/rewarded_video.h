// The video that a player chooses to watch for a reward.
#pragma once

#include <memory>
#include <vector>

#include "economy/advert_consent.h"
#include "economy/app_pause.h"
#include "platform/adverts.h"
#include "services/analytics.h"

namespace vaultmere::economy {

inline constexpr int WATCH_VIDEO_COINS = 5;
inline constexpr int NEW_WATCH_VIDEO_KEYS = 1;

class RewardedVideo {
public:
    struct Listener {
        std::function<bool()> dismissHintPanel;  ///< The video has opened. Gives whether that panel was showing.
        std::function<void(bool atOnce)> pay;    ///< It was watched to its end.
    };

    RewardedVideo(core::Context& context, services::Analytics& analytics, AppPause& pause, AdvertConsent& consent,
                  Listener listener);

    void setUp();

    /// Shows a video now, or as soon as one has loaded, and `spinner` until it opens or fails. Does nothing until
    /// setUp has made the unit.
    void show(stage::Clip& spinner);
    /// The next reward is paid without the reward popup.
    void payNextAtOnce() { forHint_ = true; }

private:
    void loadFailed();
    void opened();
    void closed();
    void hideSpinners();

    core::Context& context_;
    services::Analytics& analytics_;
    AppPause& pause_;
    AdvertConsent& consent_;
    Listener listener_;
    std::unique_ptr<platform::AdvertUnit> rewardedVideoAd_;
    std::vector<stage::ClipPtr> spinners_;
    bool rewardbtnclk_ = false;    ///< A video has been asked for since the no-advert panel last showed.
    bool showWhenLoaded_ = false;  ///< Show the next one that loads.
    bool forHint_ = false;         ///< The hint panel asked for it.
};

}  // namespace vaultmere::economy
