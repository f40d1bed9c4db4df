// The time server, and the pages that stand in for the walkthrough videos.
#include <chrono>

#include "backend/routes.h"

namespace vaultmere::backend {
namespace {

namespace fs = std::filesystem;

constexpr const char* html = "text/html; charset=utf-8";

// The body is a plain decimal count of whole seconds since the Unix epoch, with the fraction cut
// off.
Response timeNow(const Request& /*request*/) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return {.body = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count())};
}

/// /walkthrough/7 is the folder's walkthrough7.html.
Response page(const fs::path& folder, const Request& request) {
    // The route admits nothing but digits as the last part, so the level can go into the file name
    // and the HTML as it is.
    const std::string level = fs::path(request.path).filename();
    Response response = serveFile(folder, {.path = "walkthrough" + level + ".html"});
    if (response.status != Response::ok) {
        response.body =
            "<!doctype html><title>Vaultmere</title><p>This server has no walkthrough of level " + level + ".";
    }
    // Set after both branches, since a served file arrives as a byte stream and a missing one as
    // plain text. The substitute page keeps its 404 status.
    response.type = html;
    return response;
}

Response picture(const fs::path& folder, const Request& request) {
    Response response = serveFile(folder, request);
    response.type = "image/png";
    return response;
}

}  // namespace

void addEconomyRoutes(Server& server, const fs::path& folder) {
    server.route(R"(/kestrowgames/GetDate1\.php)", timeNow);
    server.route(R"(/walkthrough/\d+)", [folder](const Request& request) { return page(folder, request); });
    // A pattern has to match the whole path, so /walkthrough/7 is a page and /walkthrough/7-1.png
    // a picture.
    server.route(R"(/walkthrough/\w+-\w+\.png)", [folder](const Request& request) { return picture(folder, request); });
}

}  // namespace vaultmere::backend
