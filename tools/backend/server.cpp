/*
 * Wraps the HTTP library so that one catch-all handler for GET and POST passes each request to a
 * table of routes. The constructor binds the port, starts the listening thread and returns once it
 * runs; the destructor stops and joins it. Requests arrive on the library's threads while other
 * threads may add routes, so a mutex guards the table and the observer.
 */
#include "backend/server.h"

#include <httplib.h>

namespace vaultmere::backend {
namespace {

constexpr const char* loopback = "127.0.0.1";

}  // namespace

Server::Server(int port) : http_(std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.path, {in.params.begin(), in.params.end()}};
        // The handler comes back as a copy and runs outside the lock, so slow answers do not block
        // each other and a handler may itself add routes.
        const Handler handler = handlerFor(request);
        const Response response = handler ? handler(request) : Response{Response::notFound};
        out.status = response.status;
        out.set_content(response.body, response.type);
    };
    http_->Get(".*", answer);
    http_->Post(".*", answer);
    // An idle connection would hold up stopping.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(1);
    // The library's own options would let two servers share a port.
    http_->set_socket_options([](socket_t /*socket*/) {});

    // Ends as the real port, or as -1 when binding failed: port 0 may become 40123, while a
    // requested 8080 stays 8080.
    const int bound = port == 0 ? http_->bind_to_any_port(loopback) : http_->bind_to_port(loopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    address_ = std::string("http://") + loopback + ":" + std::to_string(bound);

    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // Until it runs, it would not hear that it is to stop.
    while (!http_->is_running()) std::this_thread::yield();
}

Server::~Server() {
    // Stopping makes the listening call return; without it the join would wait for ever.
    http_->stop();
    listener_.join();
}

void Server::route(const std::string& pattern, Handler handler) {
    const std::lock_guard lock(mutex_);
    // New routes go to the front because the lookup takes the first match.
    routes_.insert(routes_.begin(), {std::regex(pattern), std::move(handler)});
}

void Server::observe(std::function<void(const Request&)> observer) {
    const std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

Server::Handler Server::handlerFor(const Request& request) {
    const std::lock_guard lock(mutex_);
    // The observer runs under the lock, which gives it one request at a time. It must not call
    // route or observe, which take the same mutex.
    if (observer_) observer_(request);
    for (const Route& route : routes_) {
        if (std::regex_match(request.path, route.pattern)) return route.handler;
    }
    return {};
}

}  // namespace vaultmere::backend
