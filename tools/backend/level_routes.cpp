// The level server: level files, their versions, and how many are released.
#include <fmt/format.h>

#include "backend/routes.h"
#include "core/player.h"

namespace vaultmere::backend {
namespace {

namespace fs = std::filesystem;

bool holdsLevel(const fs::path& folder, int level) {
    std::error_code ignored;
    return fs::exists(folder / fmt::format("Game{}.vpk", level), ignored);
}

/// Every level file is in its first version.
std::string versions(const fs::path& folder) {
    std::string elements;
    for (int level = 1; level <= core::lastLevel; ++level) {
        if (holdsLevel(folder, level)) elements += fmt::format("<L{0}>1</L{0}>", level);
    }
    return "<levels>" + elements + "</levels>";
}

/// The levels up to the highest in the folder are released, and the built-in ones always are.
std::string released(const fs::path& folder) {
    int count = core::lastLevel;
    while (count > core::offlinecount && !holdsLevel(folder, count)) --count;
    return fmt::format(R"(<levels><onlinelevel_released id="{}"/></levels>)", count);
}

/// The folder's own file, or else a list that describes the folder.
Server::Handler fileOrList(const fs::path& folder, std::string (*list)(const fs::path&)) {
    return [folder, list](const Request& request) {
        Response file = serveFile(folder, request);
        return Response{.body = file.status == Response::ok ? std::move(file.body) : list(folder), .type = "text/xml"};
    };
}

}  // namespace

void addLevelRoutes(Server& server, const fs::path& folder) {
    server.route(R"((/fallback)?/levels/Game\d+\.vpk)",
                 [folder](const Request& request) { return serveFile(folder, request); });
    server.route(R"(/levels/LevelVersionCheck\.xml)", fileOrList(folder, versions));
    server.route(R"(/levels/OnlineReleaseLevel\.xml)", fileOrList(folder, released));
}

}  // namespace vaultmere::backend
