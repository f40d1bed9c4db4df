// The blocks that the player has asked for, fetched one after another and level by level.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "levelhost/blocks.h"
#include "levelhost/level_download.h"

namespace vaultmere::levelhost {

class BlockDownloads {
public:
    /// `onChange` is called when a level has arrived or a block has joined or left the queue.
    BlockDownloads(core::Context& context, LevelFiles& files, std::function<void()> onChange)
        : context_(context), files_(files), onChange_(std::move(onChange)) {}

    void add(int block);
    /// Waiting or running.
    bool queued(int block) const;
    /// The running block goes on to its end.
    void dropWaiting();

private:
    void fetchFrom(int level);
    void endBlock();

    core::Context& context_;
    LevelFiles& files_;
    std::function<void()> onChange_;
    std::deque<int> queue_;  ///< Its head is running.
    std::optional<LevelDownload> download_;
};

}  // namespace vaultmere::levelhost
