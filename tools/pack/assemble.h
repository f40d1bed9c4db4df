// Puts the rendered sprites into the planned clips, and gives each clip its own coordinates.
#pragma once

#include <map>
#include <string>

#include "pack/plan.h"

namespace vaultmere::pack {

using Entries = std::map<std::string, std::string>;  ///< A package's files, by name.
using Plans = std::map<std::string, PlannedClip>;    ///< By class name.

/// The symbols as the package holds them. Adds their images to `entries`.
Json assemble(const Plans& plans, const std::vector<Drawing>& drawings, Entries& entries);

}  // namespace vaultmere::pack
