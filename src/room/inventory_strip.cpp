/*
 * Draws the inventory's stacks as pages of slots and turns touches on them into the callbacks in
 * Events. What a slot shows is worked out in refresh from the inventory, the page and the kinds in
 * flight, dragged or inspected, so a change to one of these is followed by a refresh. A press on a
 * used slot either asks for an inspection or starts a drag, which a release ends with a drop. Slot
 * touches, drops and flights have separate scopes, so that input can be detached while a flight
 * goes on.
 */
#include "room/inventory_strip.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration flightLength{500};
constexpr float idleButtonOpacity = 0.4F;

}  // namespace

InventoryStrip::InventoryStrip(core::Context& context, const Level& level, const Inventory& inventory,
                               commonui::PlayBar& bar, Events events)
    : context_(context),
      level_(level),
      inventory_(inventory),
      bar_(bar),
      events_(std::move(events)),
      clip_(context.library.make("inventory_mc")),
      touches_(context.stage),
      drops_(context.stage),
      scope_(context.stage) {
    clip_->setName("inventory_mc");

    // A slot's state is the kind that it shows, and its last state the empty slot.
    auto slot = std::make_shared<stage::Definition>(context.library.make("slot")->definition());
    // If the icon's last state is 12, the slot's is 13, so the empty look never coincides with
    // that of a kind.
    slot->states = makeIcon(1)->lastState() + 1;
    for (std::size_t number = 1; number <= Inventory::itemcount; ++number) {
        stage::Clip& added = clip_->add(stage::Clip::make(slot));
        added.setName("pos" + std::to_string(number));
        added.at("icon").add(makeIcon(1));
        slots_.push_back(&added);
    }

    refresh();
}

void InventoryStrip::attachDrops() {
    drops_.on(context_.stage.root(), stage::Touch::Release, [this] { release(); });
    drops_.on(context_.stage.root(), stage::Touch::Leave, [this] {
        // Noted before endDrag, which clears dragMc_.
        const bool dragging = dragMc_ != nullptr;
        endDrag();
        events_.pointerLeft(dragging);
    });
}

stage::ClipPtr InventoryStrip::makeIcon(int kind) const {
    stage::ClipPtr icon = level_.package->make(iconSymbol);
    icon->jumpTo(kind);
    return icon;
}

// Works on a copy, and answers kind 0 for a slot to be drawn empty. With two units held and one of
// them in flight the slot shows 1; if the only unit is in flight, the count falls to 0 and the
// slot looks empty. A dragged or inspected kind hides its whole stack, whatever the count.
Inventory::Stack InventoryStrip::shownIn(std::size_t slot) const {
    if (slot >= inventory_.stacks().size()) return {};
    Inventory::Stack stack = inventory_.stacks()[slot];
    if (stack.kind == flying_) --stack.count;
    const bool out = stack.kind == dragged_ || stack.kind == inspected_;
    return out || stack.count == 0 ? Inventory::Stack{} : stack;
}

void InventoryStrip::refresh() {
    const Point first = clip_->at("Hhit1").bounds().centre();
    const Point pitch = clip_->at("Hhit2").bounds().centre() - first;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        stage::Clip& slot = *slots_[i];
        // The other pages lie in line, out of sight, so that an icon bound for one flies off the right way.
        const float place = static_cast<float>(i) - static_cast<float>(invcnt_ * slotsOnPage);
        // With page 1 shown, slot 7 has place 2, the third position, and slot 4 has place -1, one
        // pitch before the first.
        slot.moveToStage(first + Point{pitch.x * place, pitch.y * place});
        slot.setVisible(i / slotsOnPage == invcnt_);

        const Inventory::Stack stack = shownIn(i);
        const bool used = stack.kind != 0;
        slot.jumpTo(used ? stack.kind : slot.lastState());
        slot.at("icon").setVisible(used);
        slot.at(iconSymbol).jumpTo(stack.kind);
        // The test of used comes first because items.at throws for a missing key, and an empty
        // slot has kind 0.
        const bool counted = used && (stack.count > 1 || level_.items.at(stack.kind).stacks);
        slot.at("count").setVisible(counted);
        slot.at("count/txt").setNumber(stack.count);
        slot.at("inspectable").setVisible(used && !level_.items.at(stack.kind).inspection.empty());
    }
    clip_->at("upbtn").setOpacity(invcnt_ > 0 ? 1 : idleButtonOpacity);
    clip_->at("downbtn").setOpacity(hasNextPage() ? 1 : idleButtonOpacity);
}

void InventoryStrip::fly(int kind, Point from, std::function<void()> landed) {
    flying_ = kind;
    refresh();
    stage::Clip& icon = iconLayer_->add(makeIcon(kind));
    icon.moveToStage(from);
    // The kind must already be in the inventory, since slotOf throws for one that is not held. Its
    // slot has a position even when its page is not shown.
    scope_.slide(icon, slotOf(kind).toStage({}), flightLength, [this, &icon, landed = std::move(landed)] {
        icon.remove();
        // Cleared and redrawn before landed is called, so the callback finds the unit showing in
        // its slot.
        flying_ = 0;
        refresh();
        landed();
    });
}

void InventoryStrip::setInspected(int kind) {
    inspected_ = kind;
    refresh();
}

// An item in slot 11 is on page 11 / 5 = 2, so from page 0 this gives downbtn. Throws if the kind
// is not held.
stage::Clip* InventoryStrip::pageButtonTowards(int kind) const {
    const std::size_t page = inventory_.slotOf(kind).value() / slotsOnPage;
    if (page == invcnt_) return nullptr;
    return &clip_->at(page < invcnt_ ? "upbtn" : "downbtn");
}

void InventoryStrip::attachInput() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        touches_.on(*slots_[i], stage::Touch::Over, [this, i] { showName(i); });
        touches_.onPress(*slots_[i], [this, i] { pressSlot(i); });
        // Kept in scope_ rather than touches_, so that a name box already showing can still be
        // hidden after detachInput.
        scope_.on(*slots_[i], stage::Touch::Out, [this] { bar_.hideItemName(); });
    }
    // At either end the page stays as it is, but turnTo is still called, so the tap is reported
    // all the same.
    touches_.onTap(clip_->at("upbtn"), [this] { turnTo(invcnt_ > 0 ? invcnt_ - 1 : invcnt_); });
    touches_.onTap(clip_->at("downbtn"), [this] { turnTo(hasNextPage() ? invcnt_ + 1 : invcnt_); });
}

void InventoryStrip::stop() {
    touches_.clear();
    drops_.clear();
    scope_.clear();
}

void InventoryStrip::turnTo(std::size_t page) {
    invcnt_ = page;
    refresh();
    events_.pageButtonTapped();
}

void InventoryStrip::showName(std::size_t slot) {
    // Asks shownIn rather than the inventory, so a slot drawn empty gives no name.
    const int kind = shownIn(slot).kind;
    const int upTo = level_.rules.nameBoxUpTo;
    if (kind == 0 || (upTo != 0 && kind > upTo)) return;
    const Item& item = level_.items.at(kind);
    // Until a language is chosen, items are named in English.
    const bool chosen = !context_.language.indexText().empty();
    if (chosen && !item.named) return;
    bar_.showItemName(chosen ? item.name : stage::Text(item.unlocalised), *slots_[slot]);
}

void InventoryStrip::pressSlot(std::size_t slot) {
    // A drag still under way ends here without a drop. The press is then reported even if the slot
    // turns out to be empty.
    endDrag();
    events_.slotPressed();
    if (slot >= inventory_.stacks().size()) return;
    const int kind = inventory_.stacks()[slot].kind;
    if (!level_.items.at(kind).inspection.empty()) {
        bar_.hideItemName();  // It would lie over the clue.
        return events_.inspect(kind);
    }

    dragged_ = kind;
    dragMc_ = makeIcon(kind);
    dragMc_->setName("dragMc");
    context_.stage.pointer().drag(iconLayer_->add(dragMc_));
    refresh();
}

void InventoryStrip::release() {
    if (!dragMc_) return;
    // Kind and bounds are read first because endDrag resets the one and removes the clip that
    // gives the other. The drop is reported last, when the item is back in its slot and no drag is
    // left.
    const int kind = dragged_;
    const Rect where = dragMc_->bounds();
    endDrag();
    events_.dropped(kind, where);
}

void InventoryStrip::endDrag() {
    if (!dragMc_) return;
    // The member is null before remove runs, so a further call to endDrag or release returns at
    // once.
    std::exchange(dragMc_, nullptr)->remove();
    dragged_ = 0;
    refresh();
}

}  // namespace vaultmere::room
