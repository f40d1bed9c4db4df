// The computer's own calendar clock.
#pragma once

#include "platform/device.h"

namespace vaultmere::desktop {

class SystemClock final : public platform::Clock {
public:
    std::chrono::milliseconds sinceEpoch() const override {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    }
};

}  // namespace vaultmere::desktop
