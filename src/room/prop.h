// A prop during one visit of its view. It does all that stages have in common: restoring the look from the flags,
// recording a pass, the pause, the opening, and handing over to the next stage.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "room/prop_plan.h"
#include "room/world.h"
#include "stage/scope.h"

namespace vaultmere::room {

/// A place that waits for an item.
struct DropTarget {
    int kind = 0;
    stage::Clip* clip = nullptr;
};

/// A stage's display and touches. Its constructor sets the stage's parts as they look when the view is entered.
class Skin {
public:
    explicit Skin(Prop& prop) : prop_(prop) {}
    virtual ~Skin() = default;

    /// The stage's turn has come: attach to Prop::touches, and call Prop::pass at the deciding move.
    virtual void arm() {}
    virtual std::vector<DropTarget> targets() const { return {}; }
    /// The item that one of its targets waits for was dropped on it.
    virtual void receive(stage::Clip& /*target*/) {}
    /// Another prop of the view has finished opening.
    virtual void neighbourOpened() {}

protected:
    Prop& prop_;
};

/// "s" and 3 make "s3".
inline std::string numbered(const char* stem, std::size_t number) {
    return stem + std::to_string(number);
}

class Prop {
public:
    Prop(const PropPlan& plan, stage::Clip& clip, World& world, std::function<void()> onOpened);

    // For its view.

    /// Of the stages not yet passed, in their order.
    std::vector<DropTarget> targets() const;
    /// Whether the current stage took the item.
    bool drop(int kind, Rect where);
    void neighbourOpened();
    /// Ends its handlers, its delayed steps and its hold on the room's input.
    void leave();

    // For its skins.

    World& world() { return world_; }
    stage::Clip& clip() { return clip_; }
    stage::Clip& part(std::string_view path) { return clip_.at(path); }
    /// The parts stem1, stem2, ...
    std::vector<stage::Clip*> parts(const char* stem, std::size_t count);
    stage::Scope& touches() { return touches_; }  ///< Ends when the stage is passed.
    stage::Scope& visit() { return visit_; }      ///< Ends when the view is left.

    /// Whether what the current stage needs is there.
    bool ready() const { return plan_.stages[current_].needs.holds(world_); }
    /// Records the pass at once; only its look waits.
    void pass();

private:
    void open(const StagePlan& passed);
    void arm();

    const PropPlan& plan_;
    stage::Clip& clip_;
    World& world_;
    std::function<void()> onOpened_;

    std::vector<std::unique_ptr<Skin>> skins_;
    std::size_t current_ = 0;  ///< The first stage not yet passed.
    Skin* armed_ = nullptr;    ///< Null while the clip opens, and after the last stage.
    InputSwitch::Hold inputOff_;
    stage::Scope touches_;
    stage::Scope opening_;
    stage::Scope visit_;
};

}  // namespace vaultmere::room
