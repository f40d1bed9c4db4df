// What a tap on a level's badge does, and the queue of the levels asked for that way.
#pragma once

#include <deque>
#include <optional>

#include "levelhost/level_deletion.h"
#include "levelhost/level_download.h"
#include "levelhost/level_grid.h"
#include "services/services.h"

namespace vaultmere::levelhost {

class BadgeDownloads {
public:
    /// `onQueued` is called when a level has joined the queue.
    BadgeDownloads(core::Context& context, services::Services& services, LevelFiles& files, LevelDeletion& deletion,
                   std::function<void()> onQueued);

    BadgeState badgeOf(int level) const;
    void tapped(int level);  ///< A tap on its badge.

    void networkLost();
    /// Tries a failed download again.
    void networkRestored();
    void hidePopups();

private:
    bool waitingOnLevelSelect() const;
    void enqueue(int level);
    void fetchHead();
    void arrived(int level);

    core::Context& context_;
    services::Services& services_;
    LevelFiles& files_;
    LevelDeletion& deletion_;
    std::function<void()> onQueued_;
    Question level_load_popup_;
    core::Panel nointernet_popup_;
    std::deque<int> queue_;  ///< Its head is being fetched, or has failed and waits for the network.
    std::optional<LevelDownload> download_;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
