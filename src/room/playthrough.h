// A game in a room, from its setup view to its end view. It joins the views, the inventory, the tasks, the hints and
// the play bar, none of which knows the others' rules.
#pragma once

#include "room/hints.h"
#include "room/tasks.h"

namespace vaultmere::room {

class Playthrough : private World {
public:
    /// What outlasts a playthrough.
    struct Surroundings {
        core::Context& context;
        const Level& level;
        const Standing& standing;
        const RoomEvents& events;
        Data& data;
        RoomSound& sound;
        InputSwitch& input;
    };

    /// The setup view. `onFinished` is called when all tasks are done and seen.
    Playthrough(const Surroundings& room, std::function<void()> onFinished);

    /// Begins to play, in the current view.
    void begin();
    /// Ends every pending call, and leaves only the picture of the last view.
    void stop();

    const stage::ClipPtr& clip() const { return clip_; }
    /// Null before begin.
    const ViewPlan* view() const;
    const HintStep* nextHint() const { return hints_.nextStep(); }
    bool pictureHintShown() const { return hintDisplay_.picturePanel()->visible(); }

    void clearHints() override { hintDisplay_.clear(); }
    /// Whether the scenes mark what can be tapped. Markers change as their view is next entered.
    void setHighlight(bool on);
    /// The resume view "game1": enters the current view again.
    void reenterView() { navigator_.resume(); }
    void attachInput();
    /// Stops all sound, and takes away the inventory and the music and pause buttons.
    void takeControlsAway();
    void resumeMusic();

private:
    bool flag(const std::string& name) const override { return room_.data.flag(name); }
    int held(const std::string& item) const override;
    int state(const std::string& clip) const override;
    stage::Stage& stage() override { return room_.context.stage; }
    Data& data() override { return room_.data; }
    InputSwitch& input() override { return room_.input; }
    void play(std::string_view effect) override { room_.sound.play(effect); }
    void useOne(int kind) override;
    void removeItem(int kind) override;
    void run(const Actions& actions) override;

    void perform(const Action& action);
    InventoryStrip::Events stripEvents();
    Tasks::Events taskEvents();
    void attachBar();
    void showSwitches();

    void routeTap(const stage::TouchEvent& tap);  ///< By the name of what it touched.
    void collect(const PickUp& pickUp, Point from);
    void inspect(int kind);
    void forgetHint();
    void recountProgress();  ///< Shows and reports it too.

    Surroundings room_;
    std::function<void()> onFinished_;
    stage::ClipPtr clip_ = stage::Clip::group();

    commonui::PlayBar& bar_;
    Inventory inventory_;
    InventoryStrip strip_;
    Navigator navigator_;
    Tasks tasks_;
    HintDisplay hintDisplay_;
    Hints hints_;

    InputSwitch::Hold flight_;
    stage::Scope controls_;  ///< What takeControlsAway takes away.
    stage::Scope taps_;      ///< What takeControlsAway takes away where the level's rules say so.
    stage::Scope scope_;
};

}  // namespace vaultmere::room
