// YAML tables as JSON that remembers where each value was written.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/source.h"
#include "package/json.h"

namespace vaultmere::pack {

using Texts = std::map<std::string, std::vector<Place>>;  ///< English texts, and where they are written.

struct Tables {
    Json json = Json::object();  ///< Keyed by the files' stems.
    Texts texts;                 ///< The scalars tagged !t.
    std::map<std::string, Place> places;

    void load(const fs::path& file);
    /// Where the value at a JSON pointer, or else the nearest one around it, is written.
    Place placeOf(std::string pointer) const;
};

}  // namespace vaultmere::pack
