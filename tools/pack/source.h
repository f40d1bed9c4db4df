// Source files, and faults in them.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vaultmere::pack {

namespace fs = std::filesystem;

struct Place {
    std::string file;
    int line = 1;
};

/// Reads "file:line: message".
struct SourceError : std::runtime_error {
    SourceError(const Place& place, const std::string& message)
        : std::runtime_error(place.file + ":" + std::to_string(place.line) + ": " + message) {}
};

std::string readFile(const fs::path& file);
/// By temporary file and rename, so that two bakers may share a folder.
void writeFile(const fs::path& file, std::string_view bytes);

/// In order of name; none if the folder does not exist.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension);

/// The parts between any of the separators, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\n");
std::string trim(std::string_view text);

/// A short name for these bytes and no others.
std::string fingerprint(std::string_view bytes);

}  // namespace vaultmere::pack
