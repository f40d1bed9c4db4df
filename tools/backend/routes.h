// What the development backend answers: a file for each group of routes.
#pragma once

#include <filesystem>

#include "backend/server.h"

namespace vaultmere::backend {

/// All the groups. The folder holds the files that are served.
void addRoutes(Server& server, const std::filesystem::path& folder);

void addLevelRoutes(Server& server, const std::filesystem::path& folder);
void addEconomyRoutes(Server& server, const std::filesystem::path& folder);
void addServiceRoutes(Server& server, const std::filesystem::path& folder);

/// The file of the folder that the last part of the request's path names, or "not found".
Response serveFile(const std::filesystem::path& folder, const Request& request);

}  // namespace vaultmere::backend
