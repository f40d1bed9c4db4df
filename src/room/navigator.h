// Which view is shown, and the ways from one to another.
#pragma once

#include "room/view.h"

namespace vaultmere::room {

class Navigator {
public:
    /// `onLeave` runs whenever one view gives way to a different one.
    Navigator(const Level& level, const core::Library& library, World& world, std::function<void()> onLeave);
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    const stage::ClipPtr& clip() const { return holder_; }
    /// Null before the first view is entered.
    View* view() const { return view_.get(); }

    void go(const std::string& name);
    /// To the scene or close-up entered last: where a saved game goes on, and where an inspection view closes to.
    void resume();

    /// Markers take it up at the next entry of a view.
    void setGlitter(bool on) { glitterOn_ = on; }
    /// Ends when another view is entered, or the same one again.
    stage::Scope& visit() { return visit_; }

private:
    const Level& level_;
    const core::Library& library_;
    World& world_;
    std::function<void()> onLeave_;
    stage::ClipPtr holder_ = stage::Clip::group();
    std::shared_ptr<View> view_;
    bool glitterOn_ = false;
    stage::Scope visit_;
};

}  // namespace vaultmere::room
