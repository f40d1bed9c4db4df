// What a stand-in for one of a phone's native services has to work with.
#pragma once

#include <filesystem>
#include <string_view>

#include "core/library.h"
#include "core/settings.h"
#include "desktop/event_sink.h"
#include "platform/device.h"
#include "platform/storage.h"
#include "stage/stage.h"

namespace vaultmere::desktop {

struct Surroundings {
    const core::Settings& settings;
    stage::Stage& stage;  ///< A stand-in shows itself in the overlay, and answers later through a Scope.
    const EventSink& events;
    platform::Clock& clock;
    platform::Log& log;
    platform::Links& links;
    platform::Storage& storage;
    std::filesystem::path folder;  ///< Of the private storage.

    /// A new clip from the stand-ins' own package; null, and logged, if there is no such symbol.
    stage::ClipPtr make(std::string_view className) const {
        const auto art = core::openBundled(storage, "Standins");
        stage::ClipPtr clip = art ? (*art)->make(className) : nullptr;
        if (!clip) log.write("the stand-ins have no " + std::string(className) + " " + art.reason());
        return clip;
    }
};

}  // namespace vaultmere::desktop
