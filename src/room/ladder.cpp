/*
 * Turns a hint into the number it is paid under, and walks a view's ladder from the top to the
 * first step that applies.
 */
#include "room/ladder.h"

namespace vaultmere::room {
namespace {

constexpr int pictureIds = 1200;
constexpr int itemIds = 1600;
constexpr int handIds = 1800;

}  // namespace

int Hint::paidId() const {
    // Picture 7 gives 1207 and item 7 gives 1607, while a glow numbered 7 stays 7.
    switch (kind) {
        case Kind::Picture: return pictureIds + number;
        case Kind::Item: return itemIds + number;
        case Kind::Hand: return handIds + number;
        case Kind::Glow:
        case Kind::Back:
        case Kind::Move: break;
    }
    return number;
}

const HintStep* firstStep(const Ladder& ladder, const Facts& facts) {
    for (const HintStep& step : ladder) {
        if (step.hint.kind == Hint::Kind::Item && !facts.holding(step.hint.target)) continue;
        if (step.when.holds(facts)) return &step;
    }
    return nullptr;
}

}  // namespace vaultmere::room
