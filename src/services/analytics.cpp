/*
 * Fills the text patterns of an event with the caller's arguments and logs the result under the
 * event's name.
 */
#include "services/analytics.h"

namespace vaultmere::services {

void Analytics::sendFilled(const Event& event, fmt::format_args arguments) {
    platform::Analytics::Parameters parameters;
    const auto fill = [&](const char* role, std::string_view pattern) {
        // Every pattern counts its {} from the first argument again, and an empty one adds no key.
        if (!pattern.empty()) parameters[role] = fmt::vformat(pattern, arguments);
    };
    fill("item_id", event.itemId);
    fill("level_name", event.levelName);
    fill("content_type", event.contentType);
    fill("value", event.value);
    service_.log(std::string(event.name), parameters);
}

}  // namespace vaultmere::services
