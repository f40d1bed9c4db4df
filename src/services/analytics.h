// Hands the events of events.h to the analytics service, at once and keeping no copy.
#pragma once

#include <fmt/core.h>

#include "platform/analytics.h"
#include "services/events.h"

namespace vaultmere::services {

class Analytics {
public:
    explicit Analytics(platform::Analytics& service) : service_(service) {}

    /// As in send(events::logSpendCoinsEvent, coins, level).
    template <typename... Arguments>
    void send(const Event& event, const Arguments&... arguments) {
        sendFilled(event, fmt::make_format_args(arguments...));
    }

private:
    void sendFilled(const Event& event, fmt::format_args arguments);

    platform::Analytics& service_;
};

}  // namespace vaultmere::services
