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
        int levelNumber;
        Host& host;
        Data& data;
        RoomSound& sound;
        InputSwitch& input;
    };

    /// The setup view. `onFinished` is called when all tasks are done and seen.
    Playthrough(const Surroundings& room, std::function<void()> onFinished);

    /// Begins to play, in the current view.
    void startfun();
    /// Ends every pending call, and leaves only the picture of the last view.
    void stop();

    const stage::ClipPtr& clip() const { return clip_; }
    /// Null before startfun.
    const ViewPlan* view() const;
    const HintStep* nextHint() const { return hints_.nextStep(); }
    bool pictureHintShown() const { return hintDisplay_.picturePanel()->visible(); }
    commonui::PlayBar& bar() { return mcGamePlayUI_; }

    void GlowVisFalseFun() override { hintDisplay_.clear(); }
    void updateCoins();
    void glitterfun() { navigator_.setGlitter(room_.host.glitter_on()); }
    void reenterView() { navigator_.resume(); }
    void attachInput();
    void removel();
    void sounseting();

private:
    bool flag(const std::string& name) const override { return room_.data.flag(name); }
    bool holding(const std::string& item) const override;
    bool closed(const std::string& clip) const override;
    stage::Stage& stage() override { return room_.context.stage; }
    Data& data() override { return room_.data; }
    InputSwitch& input() override { return room_.input; }
    void playsound1(std::string_view name) override { room_.sound.playsound1(name); }
    void rearrange1(int kind) override;
    void visiblefalse(int kind) override;
    void run(const Actions& actions) override;

    void perform(const Action& action);
    InventoryStrip::Events stripEvents();
    Tasks::Events taskEvents();
    void attachBar();
    void showSwitches();

    void zoomfun(const stage::TouchEvent& tap);  ///< Routes a tap in the view by the name of what it touched.
    void clickFunction(const PickUp& pickUp, Point from);
    void inspect(int kind);
    void forgetHint();
    void hintloadfun();  ///< Recounts, shows and reports the progress.

    Surroundings room_;
    std::function<void()> onFinished_;
    stage::ClipPtr clip_ = stage::Clip::group();

    commonui::PlayBar mcGamePlayUI_;
    Inventory inventory_;
    InventoryStrip strip_;
    Navigator navigator_;
    Tasks tasks_;
    HintDisplay hintDisplay_;
    Hints hints_;

    InputSwitch::Hold flight_;
    stage::Scope controls_;  ///< What removel takes away.
    stage::Scope scope_;
};

}  // namespace vaultmere::room
