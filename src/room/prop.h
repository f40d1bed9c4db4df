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
    virtual void receive(const DropTarget& /*target*/) {}
    /// Its targets take nothing for the moment, though they stay marked.
    virtual bool busy() const { return false; }
    /// Another prop of the view has finished opening.
    virtual void neighbourOpened() {}

protected:
    Prop& prop_;
};

/// "s" and 3 make "s3".
inline std::string numbered(std::string_view stem, std::size_t number) {
    return std::string(stem) + std::to_string(number);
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
    /// What holds the parts of the stage that is being made or is armed: the clip, or the part that it names `within`.
    stage::Clip& root() { return *root_; }
    /// A part as the clip shows it in the state in which the stage comes up.
    stage::Clip& part(std::string_view path) { return root_->at(path); }
    /// The parts stem1, stem2, ...
    std::vector<stage::Clip*> parts(std::string_view stem, std::size_t count);
    stage::Scope& touches() { return touches_; }  ///< Ends when the stage is passed.
    stage::Scope& visit() { return visit_; }      ///< Ends when the view is left.

    /// Whether what the current stage needs is there.
    bool ready() const { return plan_.steps[current_].needs.holds(world_); }
    /// Records the pass at once; only its look waits.
    void pass();

private:
    /// Brings the clip to the state in which a stage comes up, where its parts are found.
    void comeUp(std::size_t stage);
    void open(const StepPlan& passed);
    bool replay(int kind, Rect where);
    void arm();
    void runRestored();

    const PropPlan& plan_;
    stage::Clip& clip_;
    World& world_;
    std::function<void()> onOpened_;
    stage::Clip* root_;

    std::vector<std::unique_ptr<Skin>> skins_;
    std::size_t current_ = 0;  ///< The first stage not yet passed.
    Skin* armed_ = nullptr;    ///< Null while the clip opens, and after the last stage.
    InputSwitch::Hold inputOff_;
    stage::Scope touches_;
    stage::Scope opening_;
    stage::Scope visit_;
};

}  // namespace vaultmere::room
