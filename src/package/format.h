// What the baker and the game agree on; docs/package-format.md describes it.
#pragma once

#include <string>

namespace vaultmere::package {

inline constexpr int formatVersion = 1;

inline constexpr const char* manifestEntry = "manifest.json";
inline constexpr const char* symbolsEntry = "symbols.json";
inline constexpr const char* textsEntry = "texts.json";
inline constexpr const char* tablesEntry = "tables.json";

inline std::string imageEntry(const std::string& name) {
    return "images/" + name + ".webp";
}

inline std::string soundEntry(const std::string& name) {
    return "sounds/" + name + ".ogg";
}

}  // namespace vaultmere::package
