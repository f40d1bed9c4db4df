// The parts of the platform that are the same with a window and without one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/settings.h"
#include "desktop/event_sink.h"
#include "desktop/web_client.h"
#include "platform/platform.h"
#include "stage/stage.h"

namespace vaultmere::desktop {

class Services {
public:
    /// Given the storage of files, returns the storage that the game is to use.
    using StorageFilter = std::function<platform::Storage&(platform::Storage& files)>;

    /// The parts that differ. Those it refers to must outlive the services.
    struct Host {
        std::filesystem::path storage;
        std::filesystem::path bundle;
        std::uint32_t seed;
        platform::Clock& clock;
        platform::Log& log;
        platform::Audio& audio;
        platform::Links& links;
        EventSink::Listener onEvent = {};
        StorageFilter filterStorage = {};
    };

    Services(const Host& host, stage::Stage& stage, const core::Settings& settings);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    platform::Platform& platform();
    WebClient& web();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace vaultmere::desktop
