// Pictures of a package's symbols as the game draws them, for whoever draws the art to look at.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "package/package.h"

namespace vaultmere::pack {

struct Look {
    std::string symbol;
    std::vector<std::string> states;  ///< "path=state", by number or name; the path "." is the symbol itself.
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::string locale = "en";
    bool outlineTouchAreas = false;
};

// Both throw an exception that says what is wrong.

void writePicture(const package::Package& package, const Look& look, const std::filesystem::path& png);

/// Every full-screen symbol, small and labelled.
void writeContactSheet(const package::Package& package, const std::string& locale, const std::filesystem::path& png);

}  // namespace vaultmere::pack
