#include "services/services.h"

namespace vaultmere::services {

Services::Services(core::Context& shared, Hooks shell) : context(shared), hooks(std::move(shell)) {
    using core::Step;
    core::StartupChain& startup = context.startup;
    startup.at(Step::Library, [this] { network.start(); });
    startup.at(Step::BackKeyAndMusic, [this] {
        exitPanel.takeBackKey();
        promotions.checkVersions();
    });
    startup.at(Step::GameServices, [this] {
        referrals.start();
        account.setUp();
    });
    startup.at(Step::LaunchCount, [this] { tracking.lookUpCountry(); });
    startup.at(Step::Reports, [this] {
        analytics.send(events::logPlayerEntryEvent);
        tracking.reportLaunch();
        newGame.readList();
    });
}

}  // namespace vaultmere::services
