// One visit of a scene, a close-up or an inspection view: its art, made anew and dressed from the flags, and its props.
#pragma once

#include <list>

#include "core/library.h"
#include "room/level.h"
#include "room/prop.h"

namespace vaultmere::room {

class View {
public:
    View(const Level& level, const ViewPlan& plan, const core::Library& library, bool glitter_on);

    /// Brings the props to life. It is apart from the constructor because props ask the world about the current view.
    void enter(World& world);
    /// Leaves only a picture: nothing of the view is called back after this.
    void leave();

    const ViewPlan& plan() const { return plan_; }
    const stage::ClipPtr& clip() const { return clip_; }

    /// Shows and hides whatever depends on a condition.
    void dress(const Facts& facts);
    void drop(int kind, Rect where);
    /// Where an item is to be used here; null if it is of no use.
    stage::Clip* targetFor(int kind) const;

private:
    struct Conditional {
        stage::Clip* clip;
        const Condition* shownWhile = nullptr;
        Condition hiddenOnce = Condition::never();
    };

    void adopt(stage::Clip& clip);
    stage::ClipPtr mark(stage::Clip& clip) const;
    void markTargets();

    const Level& level_;
    const ViewPlan& plan_;
    const core::Library& library_;
    bool glitterOn_;  ///< Object highlighting was on when the view was entered.
    stage::ClipPtr clip_;
    std::vector<Conditional> conditionals_;
    std::list<Prop> props_;
    std::map<stage::Clip*, stage::ClipPtr> targetMarkers_;
};

}  // namespace vaultmere::room
