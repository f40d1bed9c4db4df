// Everything that a port provides. All of it is used from the one event thread, and outlives the game.
#pragma once

#include <cstdint>
#include <string>

#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/referrals.h"
#include "platform/storage.h"
#include "platform/web.h"

namespace vaultmere::platform {

struct Platform {
    std::string deviceId;  ///< Empty where the device has no identifier.
    std::string version;   ///< The application's version number.
    std::uint32_t seed;    ///< Of all the game's randomness.

    Clock& clock;
    Log& log;
    Storage& storage;
    Web& web;
    Audio& audio;
    LifeCycle& lifeCycle;
    Links& links;
    Sharing& sharing;
    Rating& rating;
    Updates& updates;
    Adverts& adverts;
    Consent& consent;
    Analytics& analytics;
    RealtimeDatabase& database;
    InstallReferrer& installReferrer;
    GameServices& gameServices;
};

}  // namespace vaultmere::platform
