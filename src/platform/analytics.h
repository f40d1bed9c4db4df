// The device's analytics service, which batches, stores and delivers events by itself.
#pragma once

#include <map>
#include <string>

namespace vaultmere::platform {

class Analytics {
public:
    /// By standard role: "item_id", "level_name", "content_type" or "value".
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;
    /// Never fails towards its caller: an event that cannot be taken is dropped.
    virtual void log(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace vaultmere::platform
