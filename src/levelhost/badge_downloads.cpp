/*
 * Answers badge taps: a stored level is offered for deletion, and an absent one is queued once the
 * player agrees. Only the head of the queue is fetched. Success removes it and starts the next,
 * while failure leaves it in front until networkRestored tries again on the level select screen.
 */
#include "levelhost/badge_downloads.h"

namespace vaultmere::levelhost {

BadgeDownloads::BadgeDownloads(core::Context& context, services::Services& services, LevelFiles& files,
                               LevelDeletion& deletion, std::function<void()> onQueued)
    : context_(context),
      services_(services),
      files_(files),
      deletion_(deletion),
      onQueued_(std::move(onQueued)),
      level_load_popup_(context, "level_load_popup", "level_download_conform"),
      nointernet_popup_(context, "nointernet_popup"),
      scope_(context.stage) {
    nointernet_popup_.closeOnTap(scope_, "close_btn");
}

BadgeState BadgeDownloads::badgeOf(int level) const {
    if (builtIn(level)) return BadgeState::BuiltIn;
    if (files_.stored(level)) return BadgeState::Stored;
    const bool queued = std::count(queue_.begin(), queue_.end(), level) > 0;
    return queued ? BadgeState::Waiting : BadgeState::Absent;
}

void BadgeDownloads::tapped(int level) {
    const BadgeState badge = badgeOf(level);
    if (badge == BadgeState::Stored) return deletion_.offerLevel(level);
    // Built-in levels and those already queued ignore the tap.
    if (badge != BadgeState::Absent) return;
    if (services_.network.offline()) return nointernet_popup_.show();
    level_load_popup_["txt1"].setValues({std::to_string(level)});
    level_load_popup_.ask([this, level] { enqueue(level); });
}

void BadgeDownloads::networkLost() {
    if (waitingOnLevelSelect()) nointernet_popup_.show();
}

void BadgeDownloads::networkRestored() {
    if (waitingOnLevelSelect() && !download_) fetchHead();
}

bool BadgeDownloads::waitingOnLevelSelect() const {
    return !queue_.empty() && context_.screens.showing(core::Screen::LevelSelect);
}

void BadgeDownloads::hidePopups() {
    level_load_popup_.hide();
    nointernet_popup_.hide();
}

void BadgeDownloads::enqueue(int level) {
    // Checked again because the answer comes later than the tap, and the level may have been
    // stored or queued in between.
    if (badgeOf(level) != BadgeState::Absent) return;
    queue_.push_back(level);
    context_.state.write();
    onQueued_();
    // A size of 1 means that this level is the head. Otherwise it waits its turn behind a head
    // that is running or has failed.
    if (queue_.size() == 1) fetchHead();
}

void BadgeDownloads::fetchHead() {
    // Needs a non-empty queue, which each caller makes sure of.
    const int level = queue_.front();
    download_.emplace(context_, files_, level, [this, level](LevelDownload::Outcome outcome) {
        // After a failure the level is still queued with download_ empty, which is the state
        // networkRestored looks for. After a success the slot is free for arrived to fill.
        download_.reset();
        if (outcome != LevelDownload::Outcome::Failed) arrived(level);
    });
}

void BadgeDownloads::arrived(int level) {
    files_.markRequested(level);
    services_.analytics.send(services::events::logLeveldownload, level);
    // Must come before fetchHead, which reads the front of the queue.
    queue_.pop_front();
    context_.state.write();
    if (!queue_.empty()) fetchHead();
}

}  // namespace vaultmere::levelhost
