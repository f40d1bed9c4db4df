/*
 * Moves one clip through its stages, with one skin for each. Construction builds the skins in
 * stage order, finds the first stage not yet passed and arms it. The armed skin calls pass, which
 * records the result and leads through open to the next arm. In between armed_ is null, so drops
 * and neighbours' openings are ignored.
 */
#include "room/prop.h"

namespace vaultmere::room {

Prop::Prop(const PropPlan& plan, stage::Clip& clip, World& world, std::function<void()> onOpened)
    : plan_(plan),
      clip_(clip),
      world_(world),
      onOpened_(std::move(onOpened)),
      root_(&clip),
      touches_(world.stage()),
      opening_(world.stage()),
      visit_(world.stage()) {
    for (std::size_t next = 0; next < plan.steps.size(); ++next) {
        comeUp(next);
        skins_.push_back(plan.steps[next].makeSkin(*this));
        // The last passed stage wins, even if an earlier one does not report itself passed: with
        // three stages and only the second passed, current_ becomes 2 and the third is armed.
        if (plan.steps[next].passed.holds(world)) current_ = skins_.size();
    }
    if (current_ > 0) {
        clip.jumpTo(plan.steps[current_ - 1].to);
    } else if (clip.state() != 1) {
        clip.jumpTo(1);
    }
    for (const auto* actionsAt : {&plan.atState, &plan.inState}) {
        for (const auto& entry : *actionsAt) {
            // Attached only after the jumps above, so that restoring the look does not set these
            // off. runRestored then runs the inState actions alone.
            visit_.onState(clip, entry.first, [this, &entry] { world_.run(entry.second); });
        }
    }
    arm();
    runRestored();
}

void Prop::comeUp(std::size_t stage) {
    const int rest = stage == 0 ? 1 : plan_.steps[stage - 1].to;
    if (clip_.state() != rest) clip_.jumpTo(rest);
    const std::string& within = plan_.steps[stage].within;
    root_ = within.empty() ? &clip_ : &clip_.at(within);
}

void Prop::arm() {
    if (current_ == skins_.size()) return;
    const std::string& within = plan_.steps[current_].within;
    root_ = within.empty() ? &clip_ : &clip_.at(within);
    armed_ = skins_[current_].get();
    armed_->arm();
}

// An exit that the player left while it opened finishes its work on the next visit.
void Prop::runRestored() {
    if (current_ == 0) return;
    const auto restored = plan_.inState.find(plan_.steps[current_ - 1].to);
    if (restored != plan_.inState.end()) world_.run(restored->second);
}

std::vector<DropTarget> Prop::targets() const {
    std::vector<DropTarget> all;
    for (std::size_t next = current_; next < skins_.size(); ++next) {
        const auto own = skins_[next]->targets();
        all.insert(all.end(), own.begin(), own.end());
    }
    return all;
}

bool Prop::drop(int kind, Rect where) {
    // This test must come first, since ready() indexes the steps with current_, which is past the
    // end once all are passed.
    if (current_ == skins_.size()) return replay(kind, where);
    if (armed_ == nullptr || armed_->busy() || !ready()) return false;
    for (const DropTarget& target : armed_->targets()) {
        if (target.kind != kind || !target.clip->bounds().overlaps(where)) continue;
        world_.play("fit");
        armed_->receive(target);
        return true;
    }
    return false;
}

// A spare unit dropped on the prop once it is open plays the last opening again, and stays with the player.
bool Prop::replay(int kind, Rect where) {
    const StepPlan& last = plan_.steps.back();
    if (last.replaysFor != kind || clip_.playing() || !clip_.bounds().overlaps(where)) return false;
    // The state in which the last stage came up. With steps to 5 and 9 and no from, the replay
    // runs from 6 to 9.
    const int rest = plan_.steps.size() > 1 ? plan_.steps[plan_.steps.size() - 2].to : 1;
    world_.play("fit");
    clip_.play(last.from != 0 ? last.from : rest + 1, last.to);
    return true;
}

void Prop::neighbourOpened() {
    if (armed_ != nullptr) armed_->neighbourOpened();
}

std::vector<stage::Clip*> Prop::parts(std::string_view stem, std::size_t count) {
    std::vector<stage::Clip*> found;
    for (std::size_t number = 1; number <= count; ++number) found.push_back(&part(numbered(stem, number)));
    return found;
}

void Prop::pass() {
    const StepPlan& passed = plan_.steps[current_++];
    armed_ = nullptr;
    touches_.clear();
    if (!passed.sets.empty()) world_.data().set(passed.sets);
    for (const int kind : passed.consumes) world_.removeItem(kind);
    if (passed.holdsInput) inputOff_ = world_.input().holdOff();

    if (const stage::Duration wait = passed.moveLength + passed.pause; wait > stage::Duration::zero()) {
        opening_.after(wait, [this, &passed] { open(passed); });
    } else {
        open(passed);
    }
    // These actions do not wait for the opening, which may still be pending or playing.
    world_.run(passed.then);
}

void Prop::open(const StepPlan& passed) {
    // The handler is in place before the clip plays. The next stage is armed before onOpened_ is
    // called.
    opening_.onState(clip_, passed.to, [this] {
        opening_.clear();
        inputOff_.reset();
        arm();
        onOpened_();
    });
    // Without a from, a clip resting in 4 with a to of 8 starts at 5. One already in 8 starts at
    // 8, not 9.
    clip_.play(passed.from != 0 ? passed.from : std::min(clip_.state() + 1, passed.to), passed.to);
}

void Prop::leave() {
    armed_ = nullptr;
    touches_.clear();
    opening_.clear();
    visit_.clear();
    inputOff_.reset();
}

}  // namespace vaultmere::room
