// From a source folder to a package.
#pragma once

#include <string>

#include "pack/assemble.h"

namespace vaultmere::pack {

/// A source folder, read but not yet rendered. Faults throw std::exception, a line for each.
struct Sources {
    Sources(const fs::path& sourceFolder, const fs::path& sharedKit);

    fs::path folder;
    Tables tables;
    Texts texts;
    Plans plans;
    std::vector<Drawing> drawings;
};

/// The bytes of the package, checked as the game will check them. A draft lets English stand in for translations,
/// and only warns of touch areas that are too small or covered, and of what lies under a room's controls.
std::string bake(Sources sources, const fs::path& cache, bool draft);

/// The same entries always give the same bytes.
std::string zip(const Entries& entries);

}  // namespace vaultmere::pack
