#include "levelhost/block_downloads.h"

namespace vaultmere::levelhost {

void BlockDownloads::add(int block) {
    if (queued(block)) return;
    downloadQueArray_.push_back(block);
    if (downloadQueArray_.size() == 1) fetchFrom(levelsOf(block).first);
    onChange_();
}

bool BlockDownloads::queued(int block) const {
    return std::find(downloadQueArray_.begin(), downloadQueArray_.end(), block) != downloadQueArray_.end();
}

void BlockDownloads::dropWaiting() {
    if (downloadQueArray_.size() > 1) downloadQueArray_.resize(1);
}

void BlockDownloads::fetchFrom(int level) {
    const int last = levelsOf(downloadQueArray_.front()).last;
    while (level <= last && files_.stored(level)) ++level;
    if (level > last) return endBlock();

    download_.emplace(context_, files_, level, [this, level](LevelDownload::Outcome outcome) {
        if (outcome == LevelDownload::Outcome::Failed) {
            endBlock();
        } else {
            fetchFrom(level + 1);
        }
        onChange_();
    });
}

void BlockDownloads::endBlock() {
    download_.reset();
    downloadQueArray_.pop_front();
    if (!downloadQueArray_.empty()) fetchFrom(levelsOf(downloadQueArray_.front()).first);
}

}  // namespace vaultmere::levelhost
