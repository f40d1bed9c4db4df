/*
 * Reads text into JSON and writes it back without throwing for malformed text or bytes that are
 * not UTF-8. Reading counts brackets first and parses second, and either refusal comes back as
 * nullopt.
 */
#include "package/json.h"

namespace vaultmere {
namespace {

constexpr int deepestNesting = 128;

/// Copying and writing a document recurse, so its depth is checked before it exists.
bool tooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An escaped quote must not end the string, or brackets inside the string would count as
        // nesting.
        if (quoted && c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ']' || c == '}') --depth;
        // 128 open brackets pass; the 129th refuses the text.
        if ((c == '[' || c == '{') && ++depth > deepestNesting) return true;
    }
    return false;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (tooDeep(text)) return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::string toText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vaultmere
