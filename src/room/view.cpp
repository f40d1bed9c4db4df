/*
 * Builds one view's art and keeps what it shows in step with the game. The constructor walks the
 * clips and notes those that can hide or appear; enter then adds the props, marks their drop
 * targets and dresses the art. Later calls to dress apply the noted conditions again, and a drop
 * that a prop accepts renews the target markers.
 */
#include "room/view.h"

namespace vaultmere::room {

View::View(const Level& level, const ViewPlan& plan, const core::Library& library, bool glitter_on)
    : level_(level), plan_(plan), library_(library), glitterOn_(glitter_on), clip_(level.package->make(plan.name)) {
    clip_->forEach([this](stage::Clip& clip) { adopt(clip); });
}

// A clip that is named like a view is the hotspot that leads there.
void View::adopt(stage::Clip& clip) {
    Conditional conditional{&clip};
    const auto* pickUp = level_.pickUpOf(clip);
    const auto destination = level_.views.find(clip.name());
    const bool isPickUp = pickUp != nullptr;
    const bool isHotspot = destination != level_.views.end() && &clip != clip_.get();
    if (isPickUp) conditional.hiddenOnce = Condition::allOf({pickUp->second.flag});
    if (isHotspot) conditional.hiddenOnce = destination->second.done;
    if (isPickUp || isHotspot) mark(clip);

    const std::string& when = clip.definition().when;
    // Points into the level's artConditions, which readArt fills under the same text, so the level
    // must outlive the view.
    if (!when.empty()) conditional.shownWhile = &level_.artConditions.at(when);
    if (isPickUp || isHotspot || !when.empty()) conditionals_.push_back(std::move(conditional));
}

stage::ClipPtr View::mark(stage::Clip& clip) const {
    // Measured before the marker is added, so that the marker has no part in the bounds.
    const Point middle = clip.bounds().centre();
    stage::ClipPtr marker = library_.make("dghygdgf_143");
    marker->at("gliter").setVisible(glitterOn_);
    clip.add(marker).moveToStage(middle);
    return marker;
}

void View::markTargets() {
    for (const auto& marked : std::exchange(targetMarkers_, {})) marked.second->remove();
    for (const Prop& prop : props_) {
        for (const DropTarget& target : prop.targets()) {
            // Targets that share a clip get one marker. A second would replace the first in the
            // map, and the first could then no longer be removed here.
            if (!targetMarkers_.contains(target.clip)) targetMarkers_[target.clip] = mark(*target.clip);
        }
    }
}

// Meant to run once per View: it appends to props_ and adds the button without clearing earlier
// ones.
void View::enter(World& world) {
    if (plan_.kind == ViewKind::CloseUp) clip_->add(library_.make("backbtn"));
    if (plan_.kind == ViewKind::Inspection) clip_->add(library_.make("closeBtn1"));
    for (const PropPlan& prop : plan_.props) {
        props_.emplace_back(prop, clip_->at(prop.clip), world, [this] {
            for (Prop& neighbour : props_) neighbour.neighbourOpened();
        });
    }
    markTargets();
    dress(world);
}

void View::leave() {
    for (Prop& prop : props_) prop.leave();
}

void View::dress(const Facts& facts) {
    for (const Conditional& part : conditionals_) {
        const bool wanted = part.shownWhile == nullptr || part.shownWhile->holds(facts);
        // hiddenOnce wins over shownWhile: a pick-up whose flag is set stays hidden even while its
        // `when` holds.
        part.clip->setVisible(wanted && !part.hiddenOnce.holds(facts));
    }
}

void View::drop(int kind, Rect where) {
    for (Prop& prop : props_) {
        // The first prop to accept the item ends the search. Its targets may have changed, so the
        // markers are made anew.
        if (prop.drop(kind, where)) return markTargets();
    }
}

stage::Clip* View::targetFor(int kind) const {
    for (const Prop& prop : props_) {
        for (const DropTarget& target : prop.targets()) {
            if (target.kind == kind) return target.clip;
        }
    }
    return nullptr;
}

}  // namespace vaultmere::room
