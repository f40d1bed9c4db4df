/*
 * Joins the groups of routes into one backend and gives them a common way to serve a file from the
 * folder.
 */
#include "backend/routes.h"

#include <fstream>
#include <sstream>

namespace vaultmere::backend {

void addRoutes(Server& server, const std::filesystem::path& folder) {
    server.route("/probe", [](const Request&) { return Response{.body = "ok"}; });
    addLevelRoutes(server, folder);
    addEconomyRoutes(server, folder);
    addServiceRoutes(server, folder);
}

Response serveFile(const std::filesystem::path& folder, const Request& request) {
    // Dropping the directories makes /levels/Game3.vpk and /fallback/levels/Game3.vpk the same
    // file, Game3.vpk directly in the folder.
    const std::filesystem::path path = folder / std::filesystem::path(request.path).filename();
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // Opening a directory can succeed on some systems, so the kind of file is checked as well.
    if (!file || !std::filesystem::is_regular_file(path, ignored)) return {Response::notFound};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {.body = bytes.str(), .type = "application/octet-stream"};
}

}  // namespace vaultmere::backend
