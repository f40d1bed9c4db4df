/*
 * Keeps one app-open advert loaded and shows it to players past their first session. The first
 * load of a run shows itself; after that, showIfLoaded decides.
 */
#include "economy/app_open_advert.h"

#include <utility>

namespace vaultmere::economy {

void AppOpenAdvert::setUp() {
    platform::AdvertEvents events;
    events.loaded = [this] {
        // Loads that follow a dismissal must not show themselves, or each advert would bring on
        // the next.
        if (!std::exchange(firstLoadHadItsTurn_, true)) showIfLoaded();
    };
    events.loadFailed = [this] { analytics_.send(services::events::logAPPOPENADfaildEvent); };
    events.shown = [this] { analytics_.send(services::events::logAPPOPENADSuccessEvent); };
    events.dismissed = [this] { appOpenAd_->load(); };
    appOpenAd_ = context_.platform.adverts.makeUnit(
        platform::AdvertKind::AppOpen, context_.settings.text("economy.adverts.appOpenAd"), std::move(events));
    // Loading starts after the unit is stored, since the loaded event uses appOpenAd_.
    if (appOpenAd_) appOpenAd_->load();
}

void AppOpenAdvert::showIfLoaded() {
    if (!appOpenAd_) return;
    if (!appOpenAd_->loaded()) {
        appOpenAd_->load();
    } else if (*context_.player.SessionNumber > 1) {
        appOpenAd_->show();
    }
}

}  // namespace vaultmere::economy
