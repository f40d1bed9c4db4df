/*
 * Runs the stage's clock. Advancing time goes from one due moment to the next, and at each it
 * moves tweens, clips and loops before it runs at most one timer, so that callbacks find the tree
 * as it stands at that moment. What is due comes from the ordered timer map and from the clips
 * that are playing; those clips are found by a scan of the tree, made only when the root asks for
 * one. Owners are held weakly, so whatever belongs to an ended scope drops out by itself.
 */
#include "stage/stage.h"

#include <algorithm>
#include <cmath>

#include "stage/painter.h"

namespace vaultmere::stage {
namespace {

/// The time that a clip takes to play so many states, rounded up.
Duration timeFor(int states) {
    // Were statesPerSecond 30, one state would take 34 ms and three 100 ms.
    return Duration((states * 1000 + statesPerSecond - 1) / statesPerSecond);
}

float share(Duration part, Duration whole) {
    // The comparison also catches a whole of 0, which would otherwise be divided by.
    return part >= whole ? 1 : static_cast<float>(part.count()) / static_cast<float>(whole.count());
}

}  // namespace

// pointer_ keeps a reference to the root, so root_ has to be declared, and thus built, before it.
Stage::Stage() : root_(Clip::group("stage")), content_(Clip::group()), overlay_(Clip::group()), pointer_(*root_) {
    root_->add(content_);
    root_->add(overlay_);
    setLocale("en");
}

void Stage::advanceTo(Duration time) {
    // The due time is worked out afresh after each step, since a callback may add, cancel or end
    // anything. Tweens move before the timer runs, so a tween's `done` finds its clip at the
    // target.
    for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
        now_ = std::max(now_, *due);
        moveTweens();
        moveClips();
        moveLoops();
        runNextTimer();
    }
    now_ = std::max(now_, time);
    moveTweens();
    moveClips();
    moveLoops();
}

// Must not be called from inside a handler, as it lets go of the retired objects. That comes first
// and repeats until none is left, because a destructor may retire another object or end a scope
// whose timers are then orphans.
std::optional<Duration> Stage::nextDue() {
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
    forgetOrphans();
    findMovingClips();

    std::optional<Duration> due;
    if (!timers_.empty()) due = timers_.begin()->first.first;
    for (const auto& moving : moving_) {
        const ClipPtr clip = moving.lock();
        if (!clip || !clip->playing()) continue;
        // Counted from the start of the run, not from the last state, so that rounding does not
        // add up. From state 2, now in 4, the next entry is due after the time of 3 states.
        const Duration next = *clip->movingSince_ + timeFor(clip->state_ + 1 - clip->playFrom_);
        due = std::min(due.value_or(next), next);
    }
    return due;
}

// Only looks: the clips that have begun to move since the last scan are found by nextDue, and until then the tree that
// holds them has changed anyway.
bool Stage::needsDrawing() const {
    const auto seen = [](const std::weak_ptr<Clip>& weak) {
        const ClipPtr clip = weak.lock();
        return clip && clip->shown();
    };
    const auto seenMoving = [&](const std::weak_ptr<Clip>& weak) { return seen(weak) && weak.lock()->moving_; };
    return root_->needsDrawing_ || root_->needsScan_ || drewLoop_ ||
           std::any_of(moving_.begin(), moving_.end(), seenMoving) ||
           std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& tween) { return seen(tween.clip); });
}

void Stage::draw(platform::Canvas& canvas) {
    Painter painter(canvas);
    painter.paint(*root_);
    drewLoop_ = painter.drewLoop();
    root_->needsDrawing_ = false;
}

TimerId Stage::schedule(Duration delay, Timer timer) {
    // A negative delay is due at once. Ids start at 1, which leaves 0 free to mean no timer.
    timers_.emplace(TimerKey{now_ + std::max(delay, Duration::zero()), ++lastTimer_}, std::move(timer));
    return lastTimer_;
}

void Stage::cancel(TimerId id) {
    std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
}

void Stage::forgetOrphans() {
    std::erase_if(timers_, [](const auto& entry) { return entry.second.owner.expired(); });
    std::erase_if(tweens_, [](const Tween& tween) { return tween.owner.expired() || tween.clip.expired(); });
}

void Stage::findMovingClips() {
    if (std::exchange(root_->needsScan_, false)) {
        moving_.clear();
        loops_.clear();
        root_->forEach([this](Clip& clip) {
            if (clip.definition().loops) loops_.push_back(clip.weak_from_this());
            if (!clip.moving_) return;
            // A clip's time starts when a scan first finds it moving in the tree; one already
            // under way keeps its start.
            if (!clip.movingSince_) clip.movingSince_ = now_;
            moving_.push_back(clip.weak_from_this());
        });
        moveLoops();  // One that has just come onto the stage is in step with the clock at once.
    }
    std::erase_if(moving_, [](const std::weak_ptr<Clip>& clip) { return clip.expired() || !clip.lock()->moving_; });
}

void Stage::moveClips() {
    for (const auto& moving : std::vector(moving_)) {
        const ClipPtr clip = moving.lock();
        // An entry action of an earlier clip may have stopped, restarted or removed this one.
        if (!clip || !clip->moving_ || !clip->movingSince_ || !root_->holds(*clip)) continue;

        const Duration elapsed = now_ - *clip->movingSince_;
        const Duration glide = clip->definition().glide;
        const int goal = std::max(clip->playTo_, clip->state_);
        const Duration playTime = clip->playTo_ > 0 ? timeFor(goal - clip->playFrom_) : Duration::zero();
        const float progress = share(elapsed, std::max(glide, playTime));
        const Ease ease = glide > playTime ? Ease::Both : Ease::Linear;
        // Moving from 1 to 5 without a glide, the playhead is at 3 halfway through.
        clip->playhead_ = std::lerp(clip->movedFrom_, static_cast<float>(goal), eased(ease, progress));
        clip->changed();

        const bool stateDue = clip->playing() && elapsed >= timeFor(clip->state_ + 1 - clip->playFrom_);
        // Set before enter, whose action may stop or restart the clip and must have the last word.
        // Each pass enters one state at most: when time has run out with the clip in 3 of 5, it
        // stays moving for another pass.
        clip->moving_ = progress < 1 || clip->state_ + (stateDue ? 1 : 0) < goal;
        if (stateDue) clip->enter(clip->state_ + 1);
    }
}

// A loop is only a look, so it goes by the clock alone: it needs no timer, and nothing is due while it plays.
void Stage::moveLoops() {
    const double played = std::chrono::duration<double>(now_).count() * statesPerSecond;
    for (const auto& loop : loops_) {
        const ClipPtr clip = loop.lock();
        if (!clip) continue;
        // With 4 states and 10.5 played, the playhead is 1 + 2.5 = 3.5 and the state 3. Rounding
        // to float can reach 5, hence the limit on the next line.
        clip->playhead_ = 1 + static_cast<float>(std::fmod(played, clip->lastState()));
        clip->state_ = std::min(static_cast<int>(clip->playhead_), clip->lastState());
    }
}

void Stage::moveTweens() {
    for (const Tween& tween : tweens_) {
        const ClipPtr clip = tween.clip.lock();
        if (!clip || tween.owner.expired()) continue;
        clip->setPose(between(tween.from, tween.to, eased(tween.ease, share(now_ - tween.start, tween.length))));
    }
    std::erase_if(tweens_, [this](const Tween& tween) { return now_ >= tween.start + tween.length; });
}

void Stage::runNextTimer() {
    if (timers_.empty() || timers_.begin()->first.first > now_) return;
    auto entry = timers_.extract(timers_.begin());
    // A copy, with the repeat put back before the action runs, so that the action can cancel its
    // own timer. The repeat keeps its id and counts from the due time, not from now_, so it does
    // not drift.
    const Timer timer = entry.mapped();
    if (timer.period > Duration::zero()) {
        entry.key().first += timer.period;
        timers_.insert(std::move(entry));
    }
    if (!timer.owner.expired()) timer.action();
}

}  // namespace vaultmere::stage
