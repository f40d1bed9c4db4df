/*
 * Turns YAML files into one JSON object and notes the line of each value on the way. Loading a
 * file walks its tree recursively, filling the JSON, the places by JSON pointer and the tagged
 * texts together. Lookups of a place rely on what was loaded before.
 */
#include "pack/tables.h"

#include <yaml-cpp/yaml.h>

namespace vaultmere::pack {
namespace {

/// A scalar without quotes or tag is a number or a Boolean if it reads as one.
Json scalar(const YAML::Node& node) {
    // yaml-cpp tags a plain scalar "?" and a quoted one "!", so 12 can become a number while "12"
    // stays a string.
    const auto plain = node.Tag() == "?" ? parseJson(node.Scalar()) : std::nullopt;
    return plain && (plain->is_number() || plain->is_boolean()) ? *plain : Json(node.Scalar());
}

Json convert(const YAML::Node& node, const Json::json_pointer& pointer, const std::string& file, Tables& tables) {
    const Place place{file, node.Mark().line + 1};
    tables.places[pointer.to_string()] = place;
    if (node.IsScalar()) {
        if (node.Tag() == "!t") tables.texts[node.Scalar()].push_back(place);
        return scalar(node);
    }
    Json json = node.IsSequence() ? Json::array() : node.IsMap() ? Json::object() : Json();
    for (const auto& entry : node) {
        if (node.IsSequence()) {
            // The size before the push is the new element's index, 0 for the first.
            json.push_back(convert(entry, pointer / json.size(), file, tables));
            continue;
        }
        const std::string key = entry.first.Scalar();
        if (json.contains(key)) throw SourceError({file, entry.first.Mark().line + 1}, "'" + key + "' is given twice");
        json[key] = convert(entry.second, pointer / key, file, tables);
    }
    return json;
}

}  // namespace

void Tables::load(const fs::path& file) {
    try {
        json[file.stem()] =
            convert(YAML::Load(readFile(file)), Json::json_pointer() / file.stem().string(), file, *this);
    } catch (const YAML::Exception& error) {
        throw SourceError({file, error.mark.line + 1}, error.msg);
    }
}

// Cuts the last step until a recorded pointer is left: /shop/3/price may fall back to /shop/3,
// then to /shop. If nothing is left, /package answers, and at() throws unless that table was
// loaded.
Place Tables::placeOf(std::string pointer) const {
    while (!pointer.empty() && !places.contains(pointer)) {
        const auto slash = pointer.rfind('/');
        pointer.erase(slash == std::string::npos ? 0 : slash);
    }
    return places.at(pointer.empty() ? "/package" : pointer);
}

}  // namespace vaultmere::pack
