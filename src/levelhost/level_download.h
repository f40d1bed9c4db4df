// One level on its way from the server into storage. The fallback server is asked once, and only after a 404.
#pragma once

#include <functional>
#include <memory>

#include "levelhost/level_files.h"

namespace vaultmere::levelhost {

/// Starts when it is made. Destroying it, even from inside a callback, abandons it.
class LevelDownload {
public:
    enum class Outcome { Failed, FromPrimary, FromFallback };
    using OnEnd = std::function<void(Outcome)>;
    using OnProgress = std::function<void(int percent)>;

    LevelDownload(core::Context& context, LevelFiles& files, int level, OnEnd onEnd, OnProgress onProgress = {});
    LevelDownload(const LevelDownload&) = delete;
    LevelDownload& operator=(const LevelDownload&) = delete;

private:
    void request();
    void showProgress(std::size_t loaded, std::size_t total) const;
    void finish(const platform::Reply& reply);

    core::Context& context_;
    LevelFiles& files_;
    int level_;
    OnEnd onEnd_;
    OnProgress onProgress_;
    bool missingOnPrimary_ = false;  ///< The primary server has no such file.
    std::unique_ptr<platform::Transfer> transfer_;
};

}  // namespace vaultmere::levelhost
