// The development backend inside a test: on a free port, with a folder of its own and a memory of its requests.
#pragma once

#include "backend/routes.h"
#include "desktop/files.h"
#include "driver/temporary_folder.h"

namespace vaultmere::test {

class TestBackend {
public:
    TestBackend() {
        backend::addRoutes(server_, folder_.path());
        server_.observe([this](const backend::Request& request) {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
        });
    }

    const std::string& address() const { return server_.address(); }
    const std::filesystem::path& folder() const { return folder_.path(); }

    /// Puts a file, such as "Game11.vpk", into the folder that is served.
    void put(const std::string& name, std::string_view bytes) {
        if (!desktop::replaceFile(folder() / name, bytes)) throw std::runtime_error("cannot write " + name);
    }

    /// Patterns are regular expressions, and the newest route wins. The handler runs on another thread.
    void route(const std::string& pattern, backend::Server::Handler handler) {
        server_.route(pattern, std::move(handler));
    }
    void answer(const std::string& pattern, int status, const std::string& body = {}) {
        route(pattern, [status, body](const backend::Request&) { return backend::Response{status, body}; });
    }

    /// The requests so far whose path matches.
    std::vector<backend::Request> requests(const std::string& pattern = ".*") const {
        const std::regex wanted(pattern);
        const std::lock_guard lock(mutex_);
        std::vector<backend::Request> matching = requests_;
        std::erase_if(matching, [&](const backend::Request& seen) { return !std::regex_match(seen.path, wanted); });
        return matching;
    }

private:
    driver::TemporaryFolder folder_;
    mutable std::mutex mutex_;
    std::vector<backend::Request> requests_;
    backend::Server server_;
};

}  // namespace vaultmere::test
