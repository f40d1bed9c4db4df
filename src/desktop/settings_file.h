// Reads the settings: the bundled defaults, with the player's file over them.
#pragma once

#include <filesystem>

#include "core/settings.h"
#include "desktop/files.h"

namespace vaultmere::desktop {

/// An empty path gives the defaults alone. The reason of a failure is one line, fit to be printed.
inline Result<core::Settings> loadSettings(const std::filesystem::path& file) {
    const std::filesystem::path defaultsFile = bundleFolder() / core::Settings::defaultsFile;
    const auto defaults = readFile(defaultsFile);
    if (!defaults) return Error{"cannot read " + defaultsFile.string()};
    if (file.empty()) return core::Settings::parse(*defaults);

    const auto overrides = readFile(file);
    if (!overrides) return Error{"cannot read " + file.string()};
    auto settings = core::Settings::parse(*defaults, *overrides);
    if (!settings) return Error{file.string() + ": " + settings.reason()};
    return settings;
}

}  // namespace vaultmere::desktop
