// Finds out, again and again, whether the probe address can be reached.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/context.h"

namespace vaultmere::services {

class ConnectivityMonitor {
public:
    /// `onStatus` hears the first result after each start, and every change.
    ConnectivityMonitor(core::Context& context, std::function<void(bool available)> onStatus)
        : context_(context), onStatus_(std::move(onStatus)), scope_(context.stage) {}

    /// Does nothing while it runs.
    void start();
    void stop();

private:
    void probe();
    void report(bool available);

    core::Context& context_;
    std::function<void(bool)> onStatus_;
    std::optional<bool> available_;
    std::unique_ptr<platform::Transfer> probe_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
