// Where the platform reports what leaves the game: a request, a link, an advert.
#pragma once

#include <functional>
#include <string_view>

#include "package/json.h"

namespace vaultmere::desktop {

class EventSink {
public:
    /// Hears each event as an object with a `type`.
    using Listener = std::function<void(Json event)>;

    explicit EventSink(Listener listener = {}) : listener_(std::move(listener)) {}

    void report(std::string_view type, Json details = Json::object()) const {
        if (!listener_) return;
        details["type"] = type;
        listener_(std::move(details));
    }

private:
    Listener listener_;
};

}  // namespace vaultmere::desktop
