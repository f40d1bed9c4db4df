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

/// Makes `copy` hold what `path` holds, all or nothing: a second name for the same bytes where the folder allows it,
/// or else a copy. It lasts a power cut once the folder has been synced, as the next replaceFile there does.
bool keepCopy(const std::filesystem::path& path, const std::filesystem::path& copy);

/// Removes what replaceFile and keepCopy leave of a write that was killed, and gives their number.
int removeUnfinishedWrites(const std::filesystem::path& folder);

/// Makes the folder if it is missing. Nothing if the game can keep files there, or else why not.
std::optional<std::string> unwritableFolder(const std::filesystem::path& folder);

/// The files that were installed with the game: ../share/vaultmere, seen from the running program's folder.
std::filesystem::path bundleFolder();

}  // namespace vaultmere::desktop
