// The one way to be called back: every handler, timer and tween belongs to a scope, and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "stage/stage.h"

namespace vaultmere::stage {

/// Make it a member of the object whose `this` the callbacks capture.
class Scope {
public:
    using Action = std::function<void()>;

    explicit Scope(Stage& stage) : stage_(stage) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Stage& stage() const { return stage_; }

    /// Ends everything that this scope has started; the scope can be used again.
    void clear() { life_ = std::make_shared<char>(); }

    /// A scope has one handler for each clip and kind of touch: attaching again replaces it.
    void on(Clip& clip, Touch touch, std::function<void(const TouchEvent&)> handler);
    void on(Clip& clip, Touch touch, Action action);
    void off(Clip& clip, Touch touch);
    void onPress(Clip& clip, Action action) { on(clip, Touch::Press, std::move(action)); }
    void onTap(Clip& clip, Action action) { on(clip, Touch::Tap, std::move(action)); }

    /// Runs whenever the clip enters that state, by playing or by being sent there. Attaching again replaces it.
    void onState(Clip& clip, int state, Action action);

    TimerId after(Duration delay, Action action);
    TimerId every(Duration period, Action action);
    /// Does nothing for a timer that has ended.
    void cancel(TimerId timer) { stage_.cancel(timer); }

    /// Takes a clip from its pose to another. A new tween of a clip ends its old one, whose `done` is then not called.
    void tween(Clip& clip, const Pose& to, Duration length, Action done = {}, Ease ease = Ease::Out);
    /// A tween of the clip's pivot to a point of the stage.
    void slide(Clip& clip, Point to, Duration length, Action done = {}, Ease ease = Ease::Out);

    /// Wraps a callback for a service that might answer after this scope has ended; it is then not called.
    template <typename Callback>
    auto guard(Callback callback) const {
        return [life = std::weak_ptr<const void>(life_), callback = std::move(callback)](auto&&... arguments) {
            if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    void attach(Clip& clip, Touch touch, int state, std::function<void(const TouchEvent&)> handler);
    void detach(Clip& clip, Touch touch, int state);

    Stage& stage_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace vaultmere::stage
