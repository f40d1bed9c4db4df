/*
 * Runs one game from setup to finish by passing events between the view, the inventory strip, the
 * tasks, the hints and the play bar. When play begins, the tasks are tested, the setup actions
 * run, the controls are attached and the current view is entered. From then on taps on the view go
 * to routeTap, and the level's action lists go through run to perform. Handlers and delayed
 * actions hang on scopes with different spans, and stop clears them.
 */
#include "room/playthrough.h"

#include <algorithm>

namespace vaultmere::room {
namespace {

constexpr int fullProgress = 100;

}  // namespace

Playthrough::Playthrough(const Surroundings& room, std::function<void()> onFinished)
    : room_(room),
      onFinished_(std::move(onFinished)),
      bar_(room.standing.bar),
      inventory_(room.data, [&room](int kind) { return room.level.items.contains(kind); }),
      strip_(room.context, room.level, inventory_, bar_, stripEvents()),
      navigator_(room.level, room.context.library, *this,
                 [this] {
                     // hintDisplay_ is constructed after the navigator that holds this lambda. The
                     // order works because the lambda runs only when one view replaces another,
                     // and this constructor enters none.
                     strip_.setInspected(0);
                     hintDisplay_.clear();
                 }),
      tasks_(room.context, room.level.tasks, room.data, taskEvents()),
      hintDisplay_(room.context, room.sound),
      hints_({room.context, room.level, room.events, *this, navigator_, strip_, bar_}, hintDisplay_),
      controls_(room.context.stage),
      taps_(room.context.stage),
      scope_(room.context.stage) {
    for (const auto& layer : {navigator_.clip(), strip_.clip(), bar_.clip(), hintDisplay_.overlays(),
                              hintDisplay_.picturePanel(), tasks_.panel(), strip_.iconLayer()}) {
        clip_->add(layer);
    }
    // The data outlasts this playthrough, so the callback is tied to scope_, which stop clears.
    // Before the first view is entered there is nothing to dress.
    room.data.onFlagSet(scope_.guard([this] {
        if (View* shown = navigator_.view()) shown->dress(*this);
    }));
    setHighlight(room.standing.highlighted);
    recountProgress();
}

InventoryStrip::Events Playthrough::stripEvents() {
    return {.slotPressed =
                [this] {
                    forgetHint();
                    if (room_.level.rules.recountAtSlotPress) recountProgress();
                },
            .inspect = [this](int kind) { inspect(kind); },
            .dropped = [this](int kind, Rect where) { navigator_.view()->drop(kind, where); },
            .pageButtonTapped =
                [this] {
                    play("but1");
                    hints_.pageTurned();
                },
            .pointerLeft =
                [this](bool dragging) {
                    const RoomRules::Leave clears = room_.level.rules.leaveClearsHints;
                    if (clears == RoomRules::Leave::Always || (clears == RoomRules::Leave::WhileDragging && dragging)) {
                        hintDisplay_.clear();
                    }
                }};
}

Tasks::Events Playthrough::taskEvents() {
    const auto opened = [this] {
        // The finish takes two steps: with all tasks done, opening the panel shows 100 on the bar,
        // and closing it reports 100 and calls onFinished_, whatever the milestones add up to.
        if (tasks_.allDone()) bar_.showProgress(fullProgress);
    };
    const auto closed = [this] {
        play("close");
        hintDisplay_.clear();
        if (!tasks_.allDone()) return;
        room_.events.progress(fullProgress);
        onFinished_();
    };
    return {opened, closed};
}

void Playthrough::begin() {
    const RoomRules::Finished finished = room_.level.rules.tasksDoneAtSetup;
    if (tasks_.allDone() && (finished == RoomRules::Finished::End || finished == RoomRules::Finished::EndReporting)) {
        // A game left while its last task panel was open ends without being set up again.
        if (finished == RoomRules::Finished::EndReporting) room_.events.progress(fullProgress);
        return onFinished_();
    }
    room_.data.setUnderWay(true);
    room_.sound.reset();
    resumeMusic();
    tasks_.test(*this);
    run(room_.level.onSetup);
    if (room_.level.rules.remindAtSetup) tasks_.remind();
    recountProgress();
    // The controls are attached before the view is entered, because its onEntry actions may
    // include Removel. Attached afterwards, they would undo it.
    attachBar();
    attachInput();
    navigator_.resume();
    // Asked last, so that tasks completed by the setup or entry actions count too, and with the
    // final view already in place.
    if (tasks_.allDone() && finished == RoomRules::Finished::EndAfterStart) onFinished_();
}

void Playthrough::stop() {
    scope_.clear();
    controls_.clear();
    taps_.clear();
    navigator_.visit().clear();
    // The hold is on the room's input, which outlasts this playthrough, so it is given back here
    // rather than at the landing.
    flight_.reset();
    strip_.stop();
    hints_.stop();
    hintDisplay_.stop();
    bar_.settle();
    if (View* shown = navigator_.view()) shown->leave();
    clip_->removeChildren();
    clip_->add(navigator_.clip()).setInput(false);
}

const ViewPlan* Playthrough::view() const {
    return navigator_.view() != nullptr ? &navigator_.view()->plan() : nullptr;
}

// The play bar.

void Playthrough::attachBar() {
    // These buttons hang on scope_ and keep working after takeControlsAway. The music and pause
    // buttons hang on controls_, which it clears.
    stage::Clip& bar = *bar_.clip();
    scope_.onPress(bar.at("hint_btn"), [this] { hints_.giveNext(); });
    scope_.onPress(bar.at("task_mc"), [this] { tasks_.showPanel(); });
    scope_.onPress(bar.at("earnbtn1"), [this] {
        hintDisplay_.clear();
        room_.events.requested(Request::EarnCoins);
    });
    scope_.onTap(bar.at("soundbtn"), [this] {
        hintDisplay_.clear();
        room_.sound.toggleEffects();
        showSwitches();
    });
}

void Playthrough::attachInput() {
    strip_.attachInput();
    strip_.attachDrops();
    taps_.on(*navigator_.clip(), stage::Touch::Tap, [this](const stage::TouchEvent& tap) { routeTap(tap); });
    stage::Clip& bar = *bar_.clip();
    controls_.onTap(bar.at("mutebtn"), [this] {
        hintDisplay_.clear();
        room_.sound.toggleMusic();
        showSwitches();
    });
    controls_.onTap(bar.at("pausebtn"), [this] {
        hintDisplay_.clear();
        room_.events.requested(Request::Pause);
        room_.context.sounds.stopAll();
        play("but1");
    });
}

void Playthrough::takeControlsAway() {
    room_.context.sounds.stopAll();
    strip_.detachInput();
    controls_.clear();
    if (!room_.level.rules.removelTakesTaps) return;
    taps_.clear();
    strip_.detachDrops();
}

void Playthrough::resumeMusic() {
    room_.sound.resumeMusic();
    showSwitches();
}

void Playthrough::showSwitches() {
    bar_.showSwitches(room_.sound.switches().music, room_.sound.switches().effects);
}

void Playthrough::setHighlight(bool on) {
    navigator_.setGlitter(on);
}

void Playthrough::recountProgress() {
    const auto& milestones = room_.level.milestones;
    const auto reached = std::count_if(milestones.begin(), milestones.end(),
                                       [this](const Condition& milestone) { return milestone.holds(*this); });
    // The cast cuts the fraction off: three milestones reached at an incval of 33.3 make 99.9,
    // which becomes 99.
    const int pcount = static_cast<int>(static_cast<double>(reached) * room_.level.incval);
    room_.data.setProgress(pcount, room_.level.incval);
    bar_.showProgress(pcount);
    room_.events.progress(std::min(pcount, fullProgress));
}

// Taps and items.

void Playthrough::routeTap(const stage::TouchEvent& tap) {
    const std::string name = tap.target.name();
    const Level& level = room_.level;
    // Pick-ups are looked for before any name is compared. They return early because collect has
    // its own rules for hints and recounting.
    if (const auto* pickUp = level.pickUpOf(tap.target)) return collect(pickUp->second, tap.position);

    if (name == "backbtn" && view()->kind == ViewKind::CloseUp) {
        navigator_.go(view()->parent);
    } else if (name == "closeBtn1") {
        const Actions& onClose = view()->onClose;
        strip_.setInspected(0);
        // The closing actions run while the inspection is still the current view. Those delayed
        // with inView are dropped when resume ends the visit.
        run(onClose);
        navigator_.resume();
    } else if (level.views.contains(name)) {
        navigator_.go(name);
    } else {
        return;
    }
    forgetHint();
    recountProgress();
}

void Playthrough::collect(const PickUp& pickUp, Point from) {
    const RoomRules& rules = room_.level.rules;
    play("itemcollect");
    hintDisplay_.clear();
    if (pickUp.recounts) hints_.dropWaitingHint();
    // The rule decides whether this item's own flag counts yet. With milestones worth 10 each, two
    // reached and a third waiting for this flag, a recount here gives 20, and one after the flag
    // is set gives 30. In the first case the figure catches up at a later recount.
    if (pickUp.recounts && rules.recountBeforeFlag) recountProgress();

    // The flag and the slot are saved together, so that a game stored during the flight has the item.
    room_.data.set(pickUp.flag);
    inventory_.add(pickUp.kind);
    if (pickUp.recounts && !rules.recountBeforeFlag) recountProgress();
    // The room's input is held off until the item lands. The task test and the onLanding actions
    // wait for the landing as well.
    flight_ = room_.input.holdOff();
    strip_.fly(pickUp.kind, from, [this] {
        flight_.reset();
        if (room_.level.rules.landingClearsHints) hintDisplay_.clear();
        tasks_.test(*this);
        run(room_.level.onLanding);
    });
}

void Playthrough::inspect(int kind) {
    const std::string& inspection = room_.level.items.at(kind).inspection;
    // While an inspection is open, an item with a different inspection view changes nothing.
    // Otherwise go comes first, because leaving the old view resets the inspected item to 0, which
    // would wipe out a kind set earlier. The next line asks view() again, as the view may have
    // changed.
    if (view()->kind != ViewKind::Inspection) navigator_.go(inspection);
    if (view()->name == inspection) strip_.setInspected(kind);
}

void Playthrough::forgetHint() {
    hintDisplay_.clear();
    hints_.dropWaitingHint();
}

// What props and conditions may ask for.

int Playthrough::held(const std::string& item) const {
    const auto slot = inventory_.slotOf(room_.level.kindOf(item));
    return slot ? inventory_.stacks()[*slot].count : 0;
}

int Playthrough::state(const std::string& clip) const {
    const stage::Clip* found = navigator_.clip()->find(clip);
    return found != nullptr ? found->state() : 0;
}

void Playthrough::useOne(int kind) {
    inventory_.useOne(kind);
    strip_.refresh();
    if (room_.level.rules.recountAfterUse) recountProgress();
}

void Playthrough::removeItem(int kind) {
    inventory_.removeAll(kind);
    strip_.refresh();
}

void Playthrough::run(const Actions& actions) {
    for (const Action& action : actions) {
        // The condition is judged when the list is run, not when a delay ends. Undelayed actions
        // are performed in order within this loop, so a later condition sees what they have
        // changed.
        if (!action.when.holds(*this)) continue;
        if (action.after > stage::Duration::zero()) {
            // An inView action is lost when its view is left or entered again, while others stay
            // pending until stop. The delayed call keeps a reference to the action, so the list
            // must outlive the delay.
            stage::Scope& scope = action.inView ? navigator_.visit() : scope_;
            scope.after(action.after, [this, &action] { perform(action); });
        } else {
            perform(action);
        }
    }
}

void Playthrough::perform(const Action& action) {
    switch (action.verb) {
        case Action::Verb::Set: return room_.data.set(action.name);
        case Action::Verb::Task: return tasks_.complete(static_cast<std::size_t>(action.number));
        case Action::Verb::Remove: return removeItem(action.number);
        case Action::Verb::Go: return action.name == lastFrame ? navigator_.resume() : navigator_.go(action.name);
        case Action::Verb::ShowTasks: return tasks_.showPanel();
        case Action::Verb::Removel: return takeControlsAway();
        case Action::Verb::GiveBack: return strip_.setInspected(0);
        case Action::Verb::Play:
            if (stage::Clip* clip = navigator_.clip()->find(action.name)) clip->play(action.number);
            return;
    }
}

}  // namespace vaultmere::room
