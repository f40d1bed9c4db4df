// Tracking, geolocation and the promotion server.
#include <fmt/format.h>

#include <fstream>

#include "backend/routes.h"
#include "package/json.h"

namespace vaultmere::backend {
namespace {

namespace fs = std::filesystem;

/// Notes each form in the folder's tracking.jsonl.
Server::Handler formLogger(const fs::path& folder) {
    // A handler has to be copyable and a mutex is not, so the copies share one. It keeps the lines
    // of simultaneous requests apart.
    return [file = folder / "tracking.jsonl", mutex = std::make_shared<std::mutex>()](const Request& request) {
        const std::lock_guard lock(*mutex);
        // The temporary stream closes at the end of the statement, so the line is written out
        // before the lock is released. Each form is one JSON object on its own line.
        std::ofstream(file, std::ios::app) << toText({{"path", request.path}, {"form", request.fields}}) << '\n';
        return Response{.body = "ok"};
    };
}

/// The folder's own version file, or else one that offers the package if the folder has it.
Server::Handler versionOf(const fs::path& folder, const std::string& package, const std::string& element) {
    // Captures copies, because the handler outlives the arguments.
    return [=](const Request& request) {
        if (Response file = serveFile(folder, request); file.status == Response::ok) return file;
        std::error_code ignored;
        // Looked up at each request, so putting the package into the folder of a running server
        // raises the answer from 1 to 2.
        const int version = fs::exists(folder / package, ignored) ? 2 : 1;
        return Response{.body = fmt::format(R"(<promotion><{} id="{}"/></promotion>)", element, version),
                        .type = "text/xml"};
    };
}

}  // namespace

void addServiceRoutes(Server& server, const fs::path& folder) {
    server.route(R"(/CommonAnalytics/\w+/\w+\.php)", formLogger(folder));
    server.route("/json/", [](const Request&) {
        return Response{.body = R"({"country": "Localhost"})", .type = "application/json"};
    });

    server.route(R"((/fallback)?/promotions/.*\.(vpk|xml))",
                 [folder](const Request& request) { return serveFile(folder, request); });
    // This path also matches the general promotions pattern above. The newest route wins, so the
    // two version routes have to be added after it.
    server.route(R"(/promotions/android/Exitpromotion\.xml)", versionOf(folder, "Exit_promo.vpk", "Exitpromo_version"));
    server.route(R"(/promotions/android/Rewardpromotion\.xml)",
                 versionOf(folder, "Reward_promo.vpk", "Rewardpromo_version"));
}

}  // namespace vaultmere::backend
