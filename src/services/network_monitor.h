// Whether the network can be reached, watched for the whole run.
#pragma once

#include "services/connectivity_monitor.h"
#include "services/hooks.h"

namespace vaultmere::services {

// Turns reports of availability into the two network hooks, and keeps the latest for offline().
// Each failed report calls networkLost, while networkRestored needs a success straight after a
// failure, so a first report of success calls neither.
class NetworkMonitor {
public:
    NetworkMonitor(core::Context& context, const Hooks& hooks)
        : hooks_(hooks), monitor_(context, [this](bool available) { statusArrived(available); }) {}

    void start() { monitor_.start(); }
    bool offline() const { return isNetworkFailed_; }

private:
    void statusArrived(bool available) {
        const bool hadFailed = std::exchange(isNetworkFailed_, !available);
        if (!available) {
            hooks_.networkLost();
        } else if (hadFailed) {
            hooks_.networkRestored();
        }
    }

    const Hooks& hooks_;
    bool isNetworkFailed_ = false;
    // Declared last, so that the flag its callback changes is initialized before it.
    ConnectivityMonitor monitor_;
};

}  // namespace vaultmere::services
