/*
 * Registers callbacks with clips and with the stage, each tagged with a weak reference to this
 * scope's life_. Once life_ is replaced or destroyed those references expire, so everything ends
 * without having to be looked up. Handlers go into the clip's own list, timers and tweens into the
 * stage's.
 */
#include "stage/scope.h"

namespace vaultmere::stage {

void Scope::on(Clip& clip, Touch touch, std::function<void(const TouchEvent&)> handler) {
    attach(clip, touch, 0, std::move(handler));
}

void Scope::on(Clip& clip, Touch touch, Action action) {
    attach(clip, touch, 0, [action = std::move(action)](const TouchEvent&) { action(); });
}

void Scope::off(Clip& clip, Touch touch) {
    detach(clip, touch, 0);
}

void Scope::onState(Clip& clip, int state, Action action) {
    // The state keeps this apart from a Press handler, which is stored with state 0; a state of 0
    // here would replace that one.
    attach(clip, Touch::Press, state, [action = std::move(action)](const TouchEvent&) { action(); });
}

TimerId Scope::after(Duration delay, Action action) {
    return stage_.schedule(delay, {life_, Duration::zero(), std::move(action)});
}

TimerId Scope::every(Duration period, Action action) {
    return stage_.schedule(period, {life_, period, std::move(action)});
}

void Scope::tween(Clip& clip, const Pose& to, Duration length, Action done, Ease ease) {
    // The clip's old tween goes whichever scope began it, and its end timer with it. An end of 0
    // matches no timer.
    std::erase_if(stage_.tweens_, [&](const Stage::Tween& old) {
        if (old.clip.lock().get() != &clip) return false;
        cancel(old.end);
        return true;
    });
    const TimerId end = done ? after(length, std::move(done)) : 0;
    stage_.tweens_.push_back({life_, clip.weak_from_this(), clip.pose(), to, stage_.now(), length, ease, end});
}

void Scope::slide(Clip& clip, Point to, Duration length, Action done, Ease ease) {
    Pose pose = clip.pose();
    pose.position = clip.parent() != nullptr ? clip.parent()->fromStage(to) : to;
    tween(clip, pose, length, std::move(done), ease);
}

void Scope::attach(Clip& clip, Touch touch, int state, std::function<void(const TouchEvent&)> handler) {
    detach(clip, touch, state);
    clip.handlers_.push_back(std::make_shared<Clip::Handler>(Clip::Handler{life_, touch, state, std::move(handler)}));
}

void Scope::detach(Clip& clip, Touch touch, int state) {
    std::erase_if(clip.handlers_, [&](const std::shared_ptr<Clip::Handler>& handler) {
        // Resetting the owner also marks the handler as ended for whoever still shares it. The
        // sweep then drops expired handlers of other scopes too.
        if (handler->touch == touch && handler->state == state && handler->owner.lock() == life_)
            handler->owner.reset();
        return handler->owner.expired();
    });
}

}  // namespace vaultmere::stage
