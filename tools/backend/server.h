// A small HTTP server on loopback, with routes that can be added while it runs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace vaultmere::backend {

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> fields;  ///< Of the query and of the form.
};

struct Response {
    static constexpr int ok = 200;
    static constexpr int notFound = 404;

    int status = ok;
    std::string body;
    std::string type = "text/plain";
};

class Server {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<Response(const Request&)>;

    /// Listens at once. Port 0 is any free one; throws std::runtime_error if the port is taken.
    explicit Server(int port = 0);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    /// Such as "http://127.0.0.1:40123": the value for the game's `backend` setting.
    const std::string& address() const { return address_; }

    /// Answers GET and POST for the paths that match a regular expression. The newest route wins.
    void route(const std::string& pattern, Handler handler);
    /// Hears every request before it is answered, one at a time.
    void observe(std::function<void(const Request&)> observer);

private:
    struct Route {
        std::regex pattern;
        Handler handler;
    };

    Handler handlerFor(const Request& request);

    std::mutex mutex_;
    std::vector<Route> routes_;
    std::function<void(const Request&)> observer_;
    std::unique_ptr<httplib::Server> http_;
    std::string address_;
    std::thread listener_;
};

}  // namespace vaultmere::backend
