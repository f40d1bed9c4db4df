/*
 * Parses a cloud payload and checks its counts before any of it is accepted.
 */
#include "services/cloud_copy.h"

#include "core/saved.h"

namespace vaultmere::services {

std::optional<CloudCopy> CloudCopy::decode(std::string_view payload) {
    auto object = parseJson(payload);
    if (!object || !object->contains(core::SavedState::tcoin)) return std::nullopt;

    CloudCopy copy;
    const auto read = [&](const char* key, int& count) {
        // An absent key passes and leaves the count at 0; a present one that does not convert
        // rejects the whole copy.
        return !object->contains(key) || core::convert(object->at(key), count);
    };
    if (!read(core::SavedState::tcoin, copy.CloudCoinCount) ||
        !read("levels_completed_totally", copy.CloudLevelCount) || !read("NewTotalKeyCount", copy.keyCount)) {
        return std::nullopt;
    }
    // Moved last, as the reads above still need the object.
    copy.sharedobj4 = std::move(*object);
    return copy;
}

}  // namespace vaultmere::services
