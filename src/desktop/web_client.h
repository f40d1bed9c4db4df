// The web, through libcurl's multi interface. The event loop polls it, so nothing blocks and no thread is needed.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "desktop/event_sink.h"
#include "platform/web.h"

namespace vaultmere::desktop {

class WebClient final : public platform::Web {
public:
    explicit WebClient(const EventSink& events);

    std::unique_ptr<platform::Transfer> send(platform::Request request) override;

    /// Whether a request is in flight, and so whether poll has to be called again soon.
    bool busy() const;
    /// Moves the requests on and runs their callbacks.
    void poll();
    /// Sleeps until poll has something to do, or for that long.
    void await(std::chrono::milliseconds longest);

private:
    class Exchange;
    class Handle;

    const EventSink& events_;
    std::shared_ptr<void> multi_;
    std::vector<std::weak_ptr<Exchange>> exchanges_;
};

}  // namespace vaultmere::desktop
