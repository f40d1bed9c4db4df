// HTTP requests that never block the event thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vaultmere::platform {

using Form = std::vector<std::pair<std::string, std::string>>;

struct Reply {
    int status = 0;   ///< The HTTP status; 0 when no server answered.
    bool ok = false;  ///< The status is 2xx and the whole body arrived.
    std::string body;
};

struct Request {
    std::string url;  ///< http or https. An empty address, as an unset setting gives, fails without leaving the device.
    Form form = {};   ///< A request with fields is a form POST, one without a GET.
    std::function<void(const Reply&)> onReply = {};  ///< Called once, whatever the outcome.
    std::function<void(int status)> onStatus = {};   ///< Called before onReply, when a server answers.
    std::function<void(std::size_t loaded, std::size_t total)> onProgress = {};  ///< The total is 0 while unknown.
};

/// A request in flight. Destroying it, even from inside one of its callbacks, cancels it: nothing more is called.
class Transfer {
public:
    virtual ~Transfer() = default;
};

class Web {
public:
    virtual ~Web() = default;

    /// Callbacks come later, as events; never from inside this call.
    [[nodiscard]] virtual std::unique_ptr<Transfer> send(Request request) = 0;
};

}  // namespace vaultmere::platform
