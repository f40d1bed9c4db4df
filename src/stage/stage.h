// The display tree with its pointer and its time. Whoever hosts it feeds it input, moves its time and draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "stage/clip.h"
#include "stage/pointer.h"

namespace vaultmere::stage {

using TimerId = std::uint64_t;  ///< 0 is no timer.

class Stage {
public:
    Stage();

    Clip& root() { return *root_; }
    /// Holds the game. It lies under the overlay.
    Clip& content() { return *content_; }
    /// For what the system shows over the game, such as an advert.
    Clip& overlay() { return *overlay_; }
    Pointer& pointer() { return pointer_; }

    /// The language of every text field.
    void setLocale(std::string locale) { root_->setLocale(std::move(locale)); }

    /// Time since launch. It stands still during an event.
    Duration now() const { return now_; }
    /// Moves time on, running in order every timer, state entry and tween end that falls due.
    void advanceTo(Duration time);
    /// When advanceTo next has something to run; none if the host may sleep until there is input.
    std::optional<Duration> nextDue();

    /// Whether a new frame would differ from the last one drawn.
    bool needsDrawing() const;
    void draw(platform::Canvas& canvas);

    /// Keeps an object alive until the current event is over, for an owner that lets go of it inside its own handler.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

private:
    friend class Scope;

    struct Timer {
        std::weak_ptr<const void> owner;
        Duration period{0};  ///< 0 for a single call.
        std::function<void()> action;
    };

    struct Tween {
        std::weak_ptr<const void> owner;
        std::weak_ptr<Clip> clip;
        Pose from;
        Pose to;
        Duration start;
        Duration length;
        Ease ease;
        TimerId end;
    };

    using TimerKey = std::pair<Duration, TimerId>;  ///< Due time; equal ones run in the order they were made.

    TimerId schedule(Duration delay, Timer timer);
    void cancel(TimerId id);
    void forgetOrphans();
    void findMovingClips();
    void moveClips();
    void moveLoops();
    void moveTweens();
    void runNextTimer();

    ClipPtr root_;
    ClipPtr content_;
    ClipPtr overlay_;
    Pointer pointer_;

    Duration now_{0};
    TimerId lastTimer_ = 0;
    std::map<TimerKey, Timer> timers_;
    std::vector<Tween> tweens_;
    std::vector<std::weak_ptr<Clip>> moving_;
    std::vector<std::weak_ptr<Clip>> loops_;
    bool drewLoop_ = false;
    std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace vaultmere::stage
