#include "room/prop.h"

namespace vaultmere::room {

Prop::Prop(const PropPlan& plan, stage::Clip& clip, World& world, std::function<void()> onOpened)
    : plan_(plan),
      clip_(clip),
      world_(world),
      onOpened_(std::move(onOpened)),
      touches_(world.stage()),
      opening_(world.stage()),
      visit_(world.stage()) {
    for (const StagePlan& next : plan.stages) {
        skins_.push_back(next.makeSkin(*this));
        if (next.passed.holds(world)) current_ = skins_.size();
    }
    if (current_ > 0) clip.jumpTo(plan.stages[current_ - 1].to);
    for (const auto& entry : plan.atState) {
        visit_.onState(clip, entry.first, [this, &entry] { world_.run(entry.second); });
    }
    arm();
}

void Prop::arm() {
    if (current_ == skins_.size()) return;
    armed_ = skins_[current_].get();
    armed_->arm();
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
    if (armed_ == nullptr || !ready()) return false;
    for (const DropTarget& target : armed_->targets()) {
        if (target.kind != kind || !target.clip->bounds().overlaps(where)) continue;
        world_.play("fit");
        armed_->receive(*target.clip);
        return true;
    }
    return false;
}

void Prop::neighbourOpened() {
    if (armed_ != nullptr) armed_->neighbourOpened();
}

std::vector<stage::Clip*> Prop::parts(const char* stem, std::size_t count) {
    std::vector<stage::Clip*> found;
    for (std::size_t number = 1; number <= count; ++number) found.push_back(&part(numbered(stem, number)));
    return found;
}

void Prop::pass() {
    const StagePlan& passed = plan_.stages[current_++];
    armed_ = nullptr;
    touches_.clear();
    if (!passed.sets.empty()) world_.data().set(passed.sets);
    if (passed.consumes != 0) world_.removeItem(passed.consumes);
    if (passed.holdsInput) inputOff_ = world_.input().holdOff();

    if (passed.pause > stage::Duration::zero()) {
        opening_.after(passed.pause, [this, &passed] { open(passed); });
    } else {
        open(passed);
    }
    world_.run(passed.then);
}

void Prop::open(const StagePlan& passed) {
    opening_.onState(clip_, passed.to, [this] {
        opening_.clear();
        inputOff_.reset();
        arm();
        onOpened_();
    });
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
