// The full-screen advert between levels, and after every ten minutes inside one.
#pragma once

#include <memory>

#include "economy/app_pause.h"
#include "platform/adverts.h"
#include "services/analytics.h"

namespace vaultmere::economy {

/// Until setUp has made the unit, nothing is loaded or shown.
class Interstitials {
public:
    Interstitials(core::Context& context, services::Analytics& analytics, AppPause& pause, const Hooks& hooks);

    void setUp();
    /// Shows the advert if one is loaded, and otherwise only asks for one.
    void showIfLoaded();
    /// Starts counting the minutes played, if that has not begun; for every entry of the game page.
    void startTimer();
    /// For when the network is back.
    void loadIfMissing();

private:
    bool loaded() const { return interstitial_ && interstitial_->loaded(); }
    void load();
    void minutePlayed();

    core::Context& context_;
    services::Analytics& analytics_;
    AppPause& pause_;
    const Hooks& hooks_;
    core::Dialog adload_;  ///< Announces a timed advert.
    std::unique_ptr<platform::AdvertUnit> interstitial_;
    stage::TimerId minuteTimer_ = 0;
    int minutesSinceAdvert_ = 0;  ///< Minutes played since the last advert, in whichever levels.
    stage::Scope scope_;
};

}  // namespace vaultmere::economy
