// How hints look: the glow, the hand that carries an item to its use, and the panel with a solution's picture.
#pragma once

#include "room/inventory_strip.h"
#include "room/room_sound.h"

namespace vaultmere::room {

class HintDisplay {
public:
    HintDisplay(core::Context& context, RoomSound& sound);

    /// Takes no touches, and belongs over the view and the inventory.
    const stage::ClipPtr& overlays() const { return overlays_; }
    const stage::ClipPtr& picturePanel() const { return mcHintContainer_; }

    /// For a glow, a hand or the back button.
    void glow(Hint::Kind kind, Point where);
    void glowOnPageButton(stage::Clip& button);
    /// `use` is null for an item that has no use in this view: its slot then glows alone.
    void pointFrom(stage::Clip& slot, const stage::Clip* use);
    void showPicture(stage::ClipPtr picture);

    bool handMoving() const { return handMoving_; }
    /// Leaves the picture panel, which has a button of its own.
    void clear();
    /// Nothing is called back after this.
    void stop() { scope_.clear(); }

private:
    stage::Clip& place(Hint::Kind kind, const stage::ClipPtr& pointer, Point where);

    RoomSound& sound_;
    stage::ClipPtr overlays_ = stage::Clip::group();
    stage::ClipPtr hintGlow_;
    stage::ClipPtr slotGlow_;  ///< The glow around a slot.
    stage::ClipPtr hand_;
    stage::ClipPtr mcHintContainer_;
    bool handMoving_ = false;
    stage::Scope scope_;
};

}  // namespace vaultmere::room
