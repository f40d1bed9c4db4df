// What the player carries: a run of stacks from the first slot on, mirrored in the save's slot records.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "room/data.h"

namespace vaultmere::room {

class Inventory {
public:
    static constexpr std::size_t itemcount = 30;  ///< Slots.

    struct Stack {
        int kind = 0;
        int count = 0;
        friend bool operator==(Stack, Stack) = default;
    };

    /// Reads the slot records. A damaged one, or one of a kind that the level lacks, reads as empty.
    Inventory(Data& data, const std::function<bool(int kind)>& exists);

    const std::vector<Stack>& stacks() const { return stacks_; }
    /// The slot that holds a kind, counted from 0.
    std::optional<std::size_t> slotOf(int kind) const;

    void add(int kind);
    // Neither minds a kind that is not held. The later slots close ranks behind an emptied one.
    void useOne(int kind);
    void removeAll(int kind);

private:
    void writeSlots();  ///< Rewrites the slot records.

    Data& data_;
    std::vector<Stack> stacks_;
};

}  // namespace vaultmere::room
