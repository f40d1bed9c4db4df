/*
 * Builds one settings tree from the defaults and the player's overrides, then answers lookups by
 * dotted key. The overrides are checked against the defaults while they are merged, so the
 * defaults decide which keys exist and what type each has. Text lookups also fill in the backend
 * mark.
 */
#include "core/settings.h"

#include <algorithm>

#include "package/json.h"

namespace vaultmere::core {
namespace {

constexpr std::string_view backendMark = "{backend}";

bool sameType(const Json& model, const Json& value) {
    // A number must be a whole one: 3 is accepted and 3.5 refused, whatever the default is.
    if (model.is_number()) return value.is_number_integer();
    if (model.type() != value.type()) return false;
    return !value.is_array() || std::all_of(value.begin(), value.end(), [](const Json& e) { return e.is_string(); });
}

/// Returns what is wrong, if anything is.
std::optional<std::string> overlay(Json& base, const Json& changes, const std::string& prefix) {
    for (const auto& change : changes.items()) {
        const std::string key = prefix + change.key();
        const auto found = base.find(change.key());
        if (found == base.end()) return "unknown setting '" + key + "'";
        if (!sameType(*found, change.value())) return "setting '" + key + "' must be of type " + found->type_name();
        // Objects are merged key by key, so siblings that the player leaves out keep their
        // defaults; any other value, lists included, is replaced whole.
        if (!found->is_object()) {
            *found = change.value();
        } else if (auto problem = overlay(*found, change.value(), key + ".")) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace

Result<Settings> Settings::parse(std::string_view defaults, std::string_view overrides) {
    auto values = parseJson(defaults);
    if (!values || !values->is_object()) return Error{"the default settings are missing or damaged"};
    const auto changes = parseJson(overrides);
    if (!changes || !changes->is_object()) return Error{"the settings are not a JSON object"};
    // A failed overlay may already have changed some values, but that tree is local and is dropped
    // with the error.
    if (auto problem = overlay(*values, *changes, "")) return Error{*problem};

    Settings settings;
    settings.values_ = std::make_shared<const Json>(std::move(*values));
    return settings;
}

std::string Settings::text(std::string_view key) const {
    return resolve(at(key).get<std::string>());
}

std::vector<std::string> Settings::texts(std::string_view key) const {
    std::vector<std::string> list;
    // An entry emptied by resolve stays in the list as an empty string, so positions match the
    // setting.
    for (const Json& entry : at(key)) list.push_back(resolve(entry.get<std::string>()));
    return list;
}

int Settings::number(std::string_view key) const {
    return at(key).get<int>();
}

bool Settings::flag(std::string_view key) const {
    return at(key).get<bool>();
}

std::string Settings::address(std::string_view baseKey, std::string_view file) const {
    std::string base = text(baseKey);
    if (!base.empty()) base += file;
    return base;
}

const Json& Settings::at(std::string_view key) const {
    // The key "levels.server_path" becomes the JSON pointer "/levels/server_path".
    std::string pointer = "/" + std::string(key);
    std::replace(pointer.begin(), pointer.end(), '.', '/');
    return values_->at(Json::json_pointer(pointer));
}

std::string Settings::resolve(std::string text) const {
    const auto mark = text.find(backendMark);
    if (mark == std::string::npos) return text;
    const auto backend = at("backend").get<std::string>();
    // Only the first mark is replaced: with the backend "host", "{backend}/a" gives "host/a".
    return backend.empty() ? "" : text.replace(mark, backendMark.size(), backend);
}

}  // namespace vaultmere::core
