// Whole files, read and written, and where the game's folders are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vaultmere::desktop {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// By temporary file, sync and rename, so that the file is always whole, old or new.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// The files that were installed with the game: ../share/vaultmere, seen from the running program's folder.
std::filesystem::path bundleFolder();

}  // namespace vaultmere::desktop
