// Fetches the next level while the current one is played. Nothing of it shows, not even a failure.
#pragma once

#include <map>

#include "levelhost/level_download.h"
#include "services/analytics.h"

namespace vaultmere::levelhost {

/// Tells the analytics service which server a level has come from, if it has come.
void logServer(services::Analytics& analytics, int level, LevelDownload::Outcome outcome);

class BackgroundDownloads {
public:
    BackgroundDownloads(core::Context& context, services::Analytics& analytics, LevelFiles& files)
        : context_(context), analytics_(analytics), files_(files) {}

    /// Fetches the level after this one, unless it is here or on its way.
    void fetchAfter(int level);

private:
    core::Context& context_;
    services::Analytics& analytics_;
    LevelFiles& files_;
    std::map<int, LevelDownload> running_;  ///< By level.
};

}  // namespace vaultmere::levelhost
