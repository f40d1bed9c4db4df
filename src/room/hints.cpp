/*
 * Picks the next hint from the ladder of the current view, has it paid for where needed, and shows
 * it through the display. giveNext handles the free kinds, Back and Move, at once; the others pass
 * through payThenShow and reach show only when the payment is answered, or when the coin has
 * landed. An item hint whose slot is on another inventory page stays in waiting_ and goes on with
 * each pageTurned.
 */
#include "room/hints.h"

namespace vaultmere::room {
namespace {

/// The game as the ladders see it: a flag that the level's counts name also counts as set while its condition holds.
class LadderFacts : public Facts {
public:
    LadderFacts(const Facts& facts, const std::map<std::string, Condition>& counts) : facts_(facts), counts_(counts) {}

    bool flag(const std::string& name) const override {
        if (facts_.flag(name)) return true;
        const auto counted = counts_.find(name);
        // Tested against the plain facts and not against this object, so counted flags do not
        // build on one another, and two that name each other cannot recurse without end.
        return counted != counts_.end() && counted->second.holds(facts_);
    }
    int held(const std::string& item) const override { return facts_.held(item); }
    int state(const std::string& clip) const override { return facts_.state(clip); }

private:
    const Facts& facts_;
    const std::map<std::string, Condition>& counts_;
};

}  // namespace

const HintStep* Hints::nextStep() const {
    const View* view = room_.navigator.view();
    return view != nullptr ? firstStep(view->plan().ladder, LadderFacts(room_.facts, room_.level.ladderCounts))
                           : nullptr;
}

// Measures in the view that is shown now, so a target in another view needs a change of view
// first.
Point Hints::middleOf(const std::string& clip) const {
    return room_.navigator.view()->clip()->at(clip).bounds().centre();
}

void Hints::giveNext() {
    // A request during the slide is dropped, so the hand finishes its way.
    if (display_.handMoving()) return;
    display_.clear();
    const HintStep* step = nextStep();
    if (step == nullptr) return;
    const Hint& hint = step->hint;
    if (hint.kind == Hint::Kind::Back) {
        const bool inspecting = room_.navigator.view()->plan().kind == ViewKind::Inspection;
        return display_.glow(hint.kind, middleOf(inspecting ? "closeBtn1" : "backbtn"));
    }
    if (hint.kind == Hint::Kind::Move) return go(hint.target);

    // Must precede middleOf below, which looks for the hand's target in the view that this opens.
    if (!step->goFirst.empty()) go(step->goFirst);
    // A hand's place is taken now, since the player may have left the view by the time it is paid for.
    payThenShow(hint, hint.kind == Hint::Kind::Hand ? middleOf(hint.target) : Point{});
}

// The callbacks hold `hint` by reference, so it must stay in place until they have run. A hint
// paid before is shown at once, one paid now after the coin's flight; with any other answer
// nothing is shown.
void Hints::payThenShow(const Hint& hint, Point where) {
    const auto coinLanded = scope_.guard([this, &hint, where] { show(hint, where); });
    const auto answer = scope_.guard([this, &hint, where, coinLanded](Payment payment) {
        if (payment == Payment::PaidBefore) show(hint, where);
        if (payment == Payment::PaidNow) room_.bar.flyCoin(coinLanded);
    });
    room_.events.hintWanted(hint.paidId(), answer);
}

void Hints::show(const Hint& hint, Point where) {
    switch (hint.kind) {
        case Hint::Kind::Item: return showItemHint(hint);
        case Hint::Kind::Picture: return display_.showPicture(room_.level.package->make(hint.target));
        case Hint::Kind::Glow: room_.navigator.go(hint.scene); return display_.glow(hint.kind, middleOf(hint.target));
        case Hint::Kind::Hand:
            if (room_.level.rules.handGivesSlotBack) room_.strip.setInspected(0);
            return display_.glow(hint.kind, where);
        case Hint::Kind::Back:
        // giveNext has dealt with both kinds before any payment.
        case Hint::Kind::Move: return;
    }
}

void Hints::showItemHint(const Hint& hint) {
    // Ends an earlier wait on every path; only a slot on another page starts a new one.
    waiting_ = nullptr;
    if (!room_.facts.holding(hint.target)) return;  // It was used up while the coin flew.
    if (stage::Clip* button = room_.strip.pageButtonTowards(hint.number)) {
        waiting_ = &hint;
        return display_.glowOnPageButton(*button);
    }
    display_.pointFrom(room_.strip.slotOf(hint.number), room_.navigator.view()->targetFor(hint.number));
}

void Hints::go(const std::string& view) {
    if (view == lastFrame) return room_.navigator.resume();
    room_.navigator.go(view);
}

void Hints::pageTurned() {
    // Turning one page may not be enough: showItemHint then marks the next page button and waits
    // again, until the slot is on show.
    if (waiting_ != nullptr) showItemHint(*waiting_);
}

}  // namespace vaultmere::room
