// The display tree as a player meets it: what is shown, and where it can be touched.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "package/json.h"
#include "stage/stage.h"

namespace vaultmere::driver {

/// A point near the clip's middle at which a touch would now reach it or a clip inside it.
std::optional<Point> touchPoint(stage::Stage& stage, stage::Clip& clip);

/// The shown clips that "a/b" names: each `b` inside an `a`, by name or class. The nearest to `from` come first, and
/// of equally near ones the one in front.
std::vector<stage::Clip*> shownClips(stage::Clip& from, std::string_view path);

/// What is shown, without sprites; a clip with no name, class or text gives way to its children.
Json describeTree(stage::Stage& stage);

}  // namespace vaultmere::driver
