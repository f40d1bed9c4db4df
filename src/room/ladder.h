// A view's hint ladder: the first step that applies gives the hint.
#pragma once

#include <string>
#include <vector>

#include "room/condition.h"

namespace vaultmere::room {

struct Hint {
    /// The numbers are the ComeId by which the shell knows the paid kinds. Back and Move are free.
    enum class Kind { Back = 0, Item = 1, Glow = 2, Hand = 3, Picture = 4, Move = 5 };

    Kind kind = Kind::Back;
    int number = 0;      ///< Of the item kind, the glow, the hand or the picture.
    std::string target;  ///< The item's name in the tables, the clip pointed at, the picture's symbol, or a view.
    std::string scene;   ///< Where a glow lies.

    /// The number under which it is paid for.
    int paidId() const;
};

struct HintStep {
    Condition when;
    Hint hint;
    std::string goFirst;  ///< A view, or lastFrame, that the room moves to before the charge, if any.
};

using Ladder = std::vector<HintStep>;

/// Null if the ladder runs out. A step that points at an item which no slot holds is passed over.
const HintStep* firstStep(const Ladder& ladder, const Facts& facts);

}  // namespace vaultmere::room
