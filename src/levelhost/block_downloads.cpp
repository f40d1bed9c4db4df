/*
 * Works through the queued blocks, taking each from its first level to its last and skipping
 * levels already stored. A failure or the end of the range drops the block and starts the next.
 */
#include "levelhost/block_downloads.h"

namespace vaultmere::levelhost {

void BlockDownloads::add(int block) {
    if (queued(block)) return;
    queue_.push_back(block);
    // A block whose levels are all stored ends within this call, so onChange_ may find it gone
    // already.
    if (queue_.size() == 1) fetchFrom(levelsOf(block).first);
    onChange_();
}

bool BlockDownloads::queued(int block) const {
    return std::find(queue_.begin(), queue_.end(), block) != queue_.end();
}

void BlockDownloads::dropWaiting() {
    if (queue_.size() > 1) queue_.resize(1);
}

void BlockDownloads::fetchFrom(int level) {
    const int last = levelsOf(queue_.front()).last;
    while (level <= last && files_.stored(level)) ++level;
    if (level > last) return endBlock();

    download_.emplace(context_, files_, level, [this, level](LevelDownload::Outcome outcome) {
        if (outcome == LevelDownload::Outcome::Failed) {
            // Gives up the rest of the block. Adding it again passes over the levels that did
            // arrive.
            endBlock();
        } else {
            fetchFrom(level + 1);
        }
        onChange_();
    });
}

void BlockDownloads::endBlock() {
    download_.reset();
    queue_.pop_front();
    if (!queue_.empty()) fetchFrom(levelsOf(queue_.front()).first);
}

}  // namespace vaultmere::levelhost
