// JSON, read and written so that no text from outside can bring the game down.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vaultmere {

using Json = nlohmann::json;

/// Nothing for a text that is malformed or absurdly deep.
std::optional<Json> parseJson(std::string_view text);

/// Compact; a byte that is not UTF-8 is replaced.
std::string toText(const Json& json);

}  // namespace vaultmere
