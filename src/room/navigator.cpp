/*
 * Swaps the view on show: go cancels what the old visit had pending, leaves and retires the old
 * view, runs the new plan's seen actions, builds and enters the new view, and then runs its
 * onEntry actions.
 */
#include "room/navigator.h"

namespace vaultmere::room {

Navigator::Navigator(const Level& level, const core::Library& library, World& world, std::function<void()> onLeave)
    : level_(level), library_(library), world_(world), onLeave_(std::move(onLeave)), visit_(world.stage()) {}

void Navigator::go(const std::string& name) {
    const ViewPlan& plan = level_.views.at(name);
    visit_.clear();
    if (view_) {
        if (&view_->plan() != &plan) onLeave_();
        view_->leave();
        world_.stage().retire(view_);  // One of its own props may be the caller.
    }
    // Inspections are not recorded, so resume goes back to the scene or close-up that was entered
    // last.
    if (plan.kind != ViewKind::Inspection) world_.data().setCurrentView(name);
    world_.run(plan.seen);

    view_ = std::make_shared<View>(level_, plan, library_, glitterOn_);
    holder_->removeChildren();
    holder_->add(view_->clip());
    view_->enter(world_);
    world_.run(plan.onEntry);
}

void Navigator::resume() {
    const auto saved = level_.views.find(world_.data().currentView());
    const bool known = saved != level_.views.end() && saved->second.kind != ViewKind::Inspection;
    go(known ? saved->first : level_.start);
}

}  // namespace vaultmere::room
