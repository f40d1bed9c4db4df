// The inventory as the player sees it: a page of slots, the flight of a pick-up, the name box and the drag.
#pragma once

#include "commonui/play_bar.h"
#include "room/inventory.h"
#include "room/level.h"

namespace vaultmere::room {

class InventoryStrip {
public:
    struct Events {
        std::function<void()> slotPressed;
        std::function<void(int kind)> inspect;
        std::function<void(int kind, Rect where)> dropped;
        std::function<void()> pageButtonTapped;          ///< After the page has turned, if it could.
        std::function<void(bool dragging)> pointerLeft;  ///< The pointer left the screen.
    };

    InventoryStrip(core::Context& context, const Level& level, const Inventory& inventory, commonui::PlayBar& bar,
                   Events events);

    const stage::ClipPtr& clip() const { return clip_; }
    /// Holds a flying or dragged icon; it belongs on top of the room.
    const stage::ClipPtr& iconLayer() const { return iconLayer_; }

    /// Shows the inventory as it now is.
    void refresh();
    /// The unit is in the inventory already, but its slot shows it only when it has landed.
    void fly(int kind, Point from, std::function<void()> landed);
    /// An inspected item is out of its slot. 0 puts it back.
    void setInspected(int kind);

    /// The slot of a held item, on whatever page.
    stage::Clip& slotOf(int kind) const { return *slots_[inventory_.slotOf(kind).value()]; }
    /// The button that leads towards a held item's page; null if that page is shown.
    stage::Clip* pageButtonTowards(int kind) const;

    void attachInput();
    void detachInput() { touches_.clear(); }
    /// Whether a release ends a drag with a drop, and the pointer leaving the screen ends it without one.
    void attachDrops();
    void detachDrops() { drops_.clear(); }
    /// Nothing is called back after this.
    void stop();

private:
    static constexpr std::size_t slotsOnPage = 5;

    Inventory::Stack shownIn(std::size_t slot) const;
    bool hasNextPage() const { return (invcnt_ + 1) * slotsOnPage < inventory_.stacks().size(); }
    stage::ClipPtr makeIcon(int kind) const;
    void turnTo(std::size_t page);
    void showName(std::size_t slot);   ///< Of the item in the slot.
    void pressSlot(std::size_t slot);  ///< Inspects the item, or starts to drag it.
    void release();                    ///< Drops it.
    void endDrag();

    core::Context& context_;
    const Level& level_;
    const Inventory& inventory_;
    commonui::PlayBar& bar_;
    Events events_;

    stage::ClipPtr clip_;
    stage::ClipPtr iconLayer_ = stage::Clip::group();
    std::vector<stage::Clip*> slots_;
    stage::ClipPtr dragMc_;   ///< The copy under the pointer.
    std::size_t invcnt_ = 0;  ///< The page shown.
    int flying_ = 0;          ///< An item kind or 0, as are the next two.
    int dragged_ = 0;
    int inspected_ = 0;
    stage::Scope touches_;
    stage::Scope drops_;
    stage::Scope scope_;
};

}  // namespace vaultmere::room
