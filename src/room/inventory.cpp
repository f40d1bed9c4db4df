/*
 * Keeps the carried items as a vector of stacks and mirrors them in the save's slot records. The
 * records are read in the constructor; after that the vector leads, and each change ends by
 * writing the slots out again. A slot number is simply a stack's index, so erasing a stack moves
 * the later ones forward.
 */
#include "room/inventory.h"

namespace vaultmere::room {
namespace {

/// A used slot's record is [true, slot number, kind, count].
constexpr std::size_t kindEntry = 2;
constexpr std::size_t countEntry = 3;

std::string recordKey(std::size_t slot) {
    return "inv" + std::to_string(slot + 1);
}

std::optional<Inventory::Stack> readRecord(const Json& record) {
    Inventory::Stack stack;
    // The size is tested before the entries are indexed, and a count of zero or less makes the
    // record read as empty.
    const bool sound = record.is_array() && record.size() > countEntry &&
                       core::convert(record[kindEntry], stack.kind) && core::convert(record[countEntry], stack.count) &&
                       stack.count > 0;
    return sound ? std::optional(stack) : std::nullopt;
}

}  // namespace

Inventory::Inventory(Data& data, const std::function<bool(int kind)>& exists) : data_(data) {
    // Gaps close as the records are read: stacks under inv1 and inv3 end up in slots 0 and 1. If
    // two records name the same kind, the first one wins.
    for (std::size_t slot = 0; data.saved() && slot < itemcount; ++slot) {
        const auto stack = readRecord((*data.save())[recordKey(slot)]);
        if (stack && exists(stack->kind) && !slotOf(stack->kind)) stacks_.push_back(*stack);
    }
    writeSlots();
}

std::optional<std::size_t> Inventory::slotOf(int kind) const {
    for (std::size_t slot = 0; slot < stacks_.size(); ++slot) {
        if (stacks_[slot].kind == kind) return slot;
    }
    return std::nullopt;
}

void Inventory::add(int kind) {
    // A new stack starts at 0 because the next line counts the unit for new and old stacks alike.
    if (!slotOf(kind)) stacks_.push_back({kind, 0});
    ++stacks_[*slotOf(kind)].count;
    data_.markSaved();
    writeSlots();
}

void Inventory::useOne(int kind) {
    const auto slot = slotOf(kind);
    if (slot && --stacks_[*slot].count == 0) return removeAll(kind);
    writeSlots();
}

void Inventory::removeAll(int kind) {
    std::erase_if(stacks_, [kind](Stack stack) { return stack.kind == kind; });
    writeSlots();
}

void Inventory::writeSlots() {
    // Runs over all the slots, not just the used ones, so that the record of a slot that has
    // emptied is overwritten.
    for (std::size_t slot = 0; slot < itemcount; ++slot) {
        (*data_.save())[recordKey(slot)] = slot < stacks_.size()
                                               ? Json::array({true, slot + 1, stacks_[slot].kind, stacks_[slot].count})
                                               : Json::array();
    }
}

}  // namespace vaultmere::room
