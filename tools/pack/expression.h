// The {braces} of the art format.
#pragma once

#include <map>
#include <string>

#include "pack/source.h"

namespace vaultmere::pack {

using Parameters = std::map<std::string, std::string>;

/// The text with every parameter and expression in braces worked out.
std::string substitute(const std::string& text, const Parameters& parameters, const Place& place);

}  // namespace vaultmere::pack
