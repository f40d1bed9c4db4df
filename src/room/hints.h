// The hint button: finds the next step in the view's ladder, has it paid for, and shows it.
#pragma once

#include "room/hint_display.h"
#include "room/navigator.h"
#include "room/port.h"

namespace vaultmere::room {

class Hints {
public:
    struct Surroundings {
        core::Context& context;
        const Level& level;
        const RoomEvents& events;
        const Facts& facts;
        Navigator& navigator;
        InventoryStrip& strip;
        commonui::PlayBar& bar;
    };

    Hints(const Surroundings& room, HintDisplay& display)
        : room_(room), display_(display), scope_(room.context.stage) {}

    /// Null if the view has no hint to give.
    const HintStep* nextStep() const;
    void giveNext();

    /// An item hint whose slot is on another page waits for each turn of the page, until it is dropped.
    void pageTurned();
    void dropWaitingHint() { waiting_ = nullptr; }

    /// Nothing is called back after this.
    void stop() { scope_.clear(); }

private:
    /// Shows the hint once it is paid for, if it has not been already.
    void payThenShow(const Hint& hint, Point where);
    void show(const Hint& hint, Point where);
    void showItemHint(const Hint& hint);
    /// To a view, or to lastFrame.
    void go(const std::string& view);
    Point middleOf(const std::string& clip) const;

    Surroundings room_;
    HintDisplay& display_;
    const Hint* waiting_ = nullptr;
    stage::Scope scope_;
};

}  // namespace vaultmere::room
