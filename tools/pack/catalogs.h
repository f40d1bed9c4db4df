// A source folder's .po files.
#pragma once

#include "pack/tables.h"

namespace vaultmere::pack {

/// The translations of each text, by locale. Adds a line to `missing` for each that is lacking or unusable.
Json translate(const Texts& texts, const fs::path& poFolder, std::vector<std::string>& missing);

/// Rewrites the file of each language with exactly these texts, keeping the translations that it has.
void updateCatalogs(const Texts& texts, const fs::path& poFolder);

}  // namespace vaultmere::pack
