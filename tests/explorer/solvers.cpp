/*
 * Turns the moves that a lock's plan computes from the prop on show into taps and drags by the
 * visitor.
 */
#include "explorer/solvers.h"

namespace vaultmere::explorer {
namespace {

std::vector<room::Move> movesFor(Visitor& visitor, const Lock& lock) {
    return lock.plan->solve(visitor.view().at(lock.clip));
}

}  // namespace

bool isPuzzle(const Lock& lock) {
    return lock.plan->solve && !lock.plan->liesOver;
}

// The first move stands for the whole puzzle, and a puzzle with no moves left is not pulled.
bool isPulled(Visitor& visitor, const Lock& lock) {
    const auto moves = movesFor(visitor, lock);
    return !moves.empty() && !moves.front().onto.empty();
}

void solve(Visitor& visitor, const Lock& lock) {
    visitor.note("solves the " + lock.family + " of " + lock.clip);
    // The parts are looked up move by move, in the prop that was there before the first.
    const stage::ClipPtr prop = visitor.view().at(lock.clip).shared_from_this();
    // The list is computed once, before any touch, and is not adjusted to what the touches do.
    for (const room::Move& move : lock.plan->solve(*prop)) {
        stage::Clip& part = prop->at(move.part);
        if (move.onto.empty()) {
            // An unreachable tap abandons the remaining moves, while an unreachable drag is
            // skipped and its wait still kept.
            if (!visitor.tap(part)) return;
        } else if (const auto from = visitor.reach(part)) {
            visitor.drag(*from, prop->at(move.onto).bounds().centre());
        }
        visitor.wait(move.wait);
    }
}

}  // namespace vaultmere::explorer
