#include "levelhost/background_downloads.h"

namespace vaultmere::levelhost {

void logServer(services::Analytics& analytics, int level, LevelDownload::Outcome outcome) {
    const std::string name = "Level" + std::to_string(level);
    if (outcome == LevelDownload::Outcome::FromPrimary) analytics.send(services::events::logGameMorvantserver, name);
    if (outcome == LevelDownload::Outcome::FromFallback) analytics.send(services::events::logGameCLOUDserver, name);
}

void BackgroundDownloads::CheckNextlevelValidate() {
    const int nssst = context_.player.ssst + 1;
    if (builtIn(nssst) || nssst > core::lastLevel || files_.stored(nssst)) return;
    running_.try_emplace(nssst, context_, files_, nssst, [this, nssst](LevelDownload::Outcome outcome) {
        logServer(analytics_, nssst, outcome);
        running_.erase(nssst);
    });
}

}  // namespace vaultmere::levelhost
