// Runs an action as soon as the network answers, or drops it after a short wait.
#pragma once

#include "services/connectivity_monitor.h"

namespace vaultmere::services {

class NetworkProbe {
public:
    NetworkProbe(core::Context& context, std::function<void()> action)
        : monitor_(context,
                   [this, action = std::move(action)](bool available) {
                       if (!available) return;
                       stop();
                       action();
                   }),
          scope_(context.stage) {}

    /// A second start joins the first, and does not lengthen its wait.
    void start() {
        constexpr stage::Duration patience{3000};
        monitor_.start();
        scope_.after(patience, [this] { stop(); });
    }

private:
    void stop() {
        scope_.clear();
        monitor_.stop();
    }

    ConnectivityMonitor monitor_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
