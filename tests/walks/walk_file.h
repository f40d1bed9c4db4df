// The script of a built-in level's walk.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vaultmere::test {

/// Empty where the level has no walk.
inline std::string walkOf(const std::string& folder) {
    std::ifstream file(std::filesystem::path(WALKS_SOURCES) / "tests/walks" / (folder + ".walk"));
    std::ostringstream script;
    script << file.rdbuf();
    return script.str();
}

}  // namespace vaultmere::test
