// What the player sees until a level is ready: the vault door or the bar, and after a failure the offer to try again.
#pragma once

#include <functional>
#include <optional>

#include "levelhost/level_download.h"

namespace vaultmere::levelhost {

class LevelLoader {
public:
    struct Hooks {
        std::function<void(int level, LevelDownload::Outcome outcome)> downloaded;
        std::function<void(std::shared_ptr<const room::Level> level)> loaded;
    };

    LevelLoader(core::Context& context, LevelFiles& files, Hooks hooks);

    const stage::ClipPtr& clip() const { return clip_; }

    /// Gets the level: from the application, from storage, or from the server first.
    void start(int level);
    /// Abandons the load and hides the picture, with its Home button.
    void stop();

private:
    void showLoading();
    void chooseSource();  ///< Of the level: the application, storage or the server.
    void download();
    void read();  ///< The package.
    void showProgress(int percent);
    /// `damaged` says that the level's file is damaged, instead of blaming the connection.
    void showError(std::function<void()> retry, bool damaged = false);
    void goHome();

    core::Context& context_;
    LevelFiles& files_;
    Hooks hooks_;
    stage::ClipPtr clip_;
    int level_ = 0;
    std::optional<LevelDownload> download_;
    stage::Scope attempt_;  ///< Ends with each attempt to load.
};

}  // namespace vaultmere::levelhost
