/*
 * Fetches one level's file and hands the bytes to LevelFiles, which checks and stores them. The
 * constructor sends the request, a 404 may send a second one to the other server, and finish()
 * reports the outcome once through onEnd_.
 */
#include "levelhost/level_download.h"

namespace vaultmere::levelhost {
namespace {

constexpr int notFound = 404;

}  // namespace

LevelDownload::LevelDownload(core::Context& context, LevelFiles& files, int level, OnEnd onEnd, OnProgress onProgress)
    : context_(context), files_(files), level_(level), onEnd_(std::move(onEnd)), onProgress_(std::move(onProgress)) {
    request();
}

void LevelDownload::request() {
    const char* server = missingOnPrimary_ ? "levels.new_server_path" : "levels.server_path";
    transfer_ = context_.platform.web.send({
        .url = context_.settings.address(server, levelFileName(level_)),
        .onReply = [this](const platform::Reply& reply) { finish(reply); },
        .onStatus =
            [this](int status) {
                // The exchange sets the flag and gives its old value, so the first 404 leads to a
                // new request and a second 404 does not.
                if (status == notFound && !std::exchange(missingOnPrimary_, true)) request();
            },
        .onProgress = [this](std::size_t loaded, std::size_t total) { showProgress(loaded, total); },
    });
}

void LevelDownload::showProgress(std::size_t loaded, std::size_t total) const {
    // A total of 0 gives no percentage and would divide by zero, so it is not reported. 512 of
    // 2048 bytes give 25.
    if (onProgress_ && total > 0) onProgress_(static_cast<int>(loaded * 100 / total));
}

void LevelDownload::finish(const platform::Reply& reply) {
    // Stays Failed both when the reply is bad and when the files refuse the bytes; store() logs
    // its own reason.
    Outcome outcome = Outcome::Failed;
    if (!reply.ok) {
        context_.platform.log.write(levelFileName(level_) + " did not arrive: status " + std::to_string(reply.status));
    } else if (files_.store(level_, reply.body)) {
        outcome = missingOnPrimary_ ? Outcome::FromFallback : Outcome::FromPrimary;
    }
    // The callback may destroy this download, so it must not run as a member of it.
    std::exchange(onEnd_, {})(outcome);
}

}  // namespace vaultmere::levelhost
