// How a player's invite id travels inside a store link.
#pragma once

#include <string>
#include <string_view>

namespace vaultmere::services {

/// XORs every 16-bit unit of a UTF-8 text with the key, which the same call undoes. Empty if the text is malformed.
std::string scramble(std::string_view text, int key);

/// Whether a text names one entry of the database, and so cannot steer a path elsewhere.
bool isPathSegment(std::string_view text);

}  // namespace vaultmere::services
