// A baked package with other tables, for a test that tries a room's words without a fixture of its own for each.
#pragma once

#include <functional>
#include <string>

#include "package/json.h"

namespace vaultmere::test {

/// The package's bytes with its tables edited. Throws std::runtime_error if they are no package.
std::string withTables(const std::string& package, const std::function<void(Json& tables)>& edit);

}  // namespace vaultmere::test
