// Divides a symbol into clips and the runs of still art between them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/kit.h"
#include "pack/renderer.h"
#include "pack/tables.h"
#include "package/json.h"
#include "stage/pose.h"

namespace vaultmere::pack {

/// A clip before its art is rendered. Its geometry is in the coordinates of its symbol.
struct PlannedClip {
    Json fields = Json::object();  ///< What goes into the package as it is.
    Place place;
    stage::Pose pose;
    bool pivotGiven = false;  ///< Otherwise the position will be the middle of its bounds.
    std::optional<Rect> area;
    std::optional<Rect> mask;
    std::optional<std::size_t> drawing;
    std::string instanceOf;
    std::vector<PlannedClip> children;
};

Json toJson(const Rect& box);
Json toJson(const stage::Pose& pose);

/// Adds the symbol's runs of art to `drawings`, and its English to `texts`.
PlannedClip planSymbol(const fs::path& file, Kit kit, const Json& typeScale, std::vector<Drawing>& drawings,
                       Texts& texts);

}  // namespace vaultmere::pack
