// The saved-state object as it came back from the cloud.
#pragma once

#include <optional>
#include <string_view>

#include "package/json.h"

namespace vaultmere::services {

struct CloudCopy {
    /// Nothing for a payload that is not a saved game, or whose counts are not numbers. A missing count is 0.
    static std::optional<CloudCopy> decode(std::string_view payload);

    Json sharedobj4;
    int CloudLevelCount = 0;
    int CloudCoinCount = 0;
    int keyCount = 0;
};

}  // namespace vaultmere::services
