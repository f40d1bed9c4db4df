// What nearly every feature stands on.
#pragma once

#include <random>

#include "core/language.h"
#include "core/library.h"
#include "core/player.h"
#include "core/screens.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/startup_chain.h"
#include "core/wallet.h"
#include "platform/platform.h"
#include "stage/scope.h"

namespace vaultmere::core {

// Builds the shared services once and hands them to each other by reference, so a feature needs
// only this one object. The host, stage and settings are borrowed and must outlive it.
struct Context {
    /// Loads the shell's package and the state file.
    Context(platform::Platform& host, stage::Stage& display, const Settings& configuration)
        : platform(host), stage(display), settings(configuration) {}

    platform::Platform& platform;
    stage::Stage& stage;
    const Settings& settings;

    // Members are built in the order declared, and each uses only those above it: player needs
    // state, and wallet needs both. Keep that order when adding one.
    Library library{platform.storage, platform.log};
    SavedState state{platform.storage, platform.log, stage};
    Player player{state};
    Wallet wallet{player, state};
    Language language{state, stage};
    Sounds sounds{platform.audio, library, state};
    Screens screens{stage};
    StartupChain startup{stage, screens};
    std::mt19937 random{platform.seed};
};

}  // namespace vaultmere::core
