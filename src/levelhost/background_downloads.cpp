/*
 * Starts a quiet download of the level after the given one, and keeps it in a map by level until
 * its outcome has been logged.
 */
#include "levelhost/background_downloads.h"

namespace vaultmere::levelhost {

void logServer(services::Analytics& analytics, int level, LevelDownload::Outcome outcome) {
    const std::string name = "Level" + std::to_string(level);
    if (outcome == LevelDownload::Outcome::FromPrimary) analytics.send(services::events::logGameMorvantserver, name);
    if (outcome == LevelDownload::Outcome::FromFallback) analytics.send(services::events::logGameCLOUDserver, name);
}

void BackgroundDownloads::fetchAfter(int level) {
    const int next = level + 1;
    if (builtIn(next) || next > core::lastLevel || files_.stored(next)) return;
    // try_emplace leaves an existing entry alone, so a repeated call starts no second download.
    running_.try_emplace(next, context_, files_, next, [this, next](LevelDownload::Outcome outcome) {
        logServer(analytics_, next, outcome);
        // Comes last, as it destroys the download that is reporting here.
        running_.erase(next);
    });
}

}  // namespace vaultmere::levelhost
