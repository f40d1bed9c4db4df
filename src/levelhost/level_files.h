// The level packages on this device: the built-in ones, and the downloaded ones with their versions.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/context.h"
#include "room/level.h"

namespace vaultmere::levelhost {

constexpr bool builtIn(int level) {
    return level <= core::offlinecount;
}

/// "Game11.vpk": the same in the application, in private storage and on the level server.
std::string levelFileName(int level);

class LevelFiles {
public:
    using Versions = std::map<int, int>;  ///< By level.

    /// `onChange` is called when a file has come or gone.
    LevelFiles(core::Context& context, std::function<void()> onChange);

    bool stored(int level) const;
    /// Reads and checks a built-in or stored level.
    Result<std::shared_ptr<const room::Level>> open(int level) const;

    /// Keeps a download and raises its installed version. False, with nothing changed, if the bytes are no level or
    /// cannot be written.
    bool store(int level, const std::string& bytes);
    /// Notes that the player fetched this level by its badge.
    void markRequested(int level) { download_completedArr_.addOnce(level); }

    /// Deletes a downloaded level's file, and nothing else.
    void removeFile(int level);
    /// Also forgets that the player fetched it.
    void removeDownload(int level);

    /// Takes the server's current versions, and deletes the files that are older.
    void dropOutdated(Versions current);

private:
    core::Saved<int>& installedVersion(int level) { return installed_.at(static_cast<std::size_t>(level - 1)); }
    bool outdated(int level);

    core::Context& context_;
    std::function<void()> onChange_;
    std::deque<core::Saved<int>> installed_;  ///< L1 to L100.
    core::SavedList<int> download_completedArr_;
    Versions versions_;  ///< Empty until the server has answered.
};

}  // namespace vaultmere::levelhost
