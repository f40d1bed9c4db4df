#include "services/services.h"

namespace vaultmere::services {

void Services::runStep(core::Screen step) {
    switch (step) {
        case core::Screen::Declaration: network.start(); break;
        case core::Screen::Step3:
            exitPanel.takeBackKey();
            promotions.checkVersions();
            break;
        case core::Screen::Ganalytics:
            referrals.start();
            account.CheckPlayGamesServices();
            break;
        case core::Screen::Admob: tracking.lookUpCountry(); break;
        case core::Screen::Native:
            analytics.send(events::logPlayerEntryEvent);
            tracking.uniqplayerDatabaseRequest1();
            newGame.newGamePromotion1();
            break;
        default: break;
    }
}

}  // namespace vaultmere::services
