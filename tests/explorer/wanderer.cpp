/*
 * Plays at random from one seeded generator, so that a failing seed can be played again. Each
 * round of wander() makes one move drawn by weight, sometimes leaves or kills the game right after
 * progress, then waits and closes panels. The moves find their targets in the live view or the
 * inventory, and act through the visitor, whose Faults pass through here to the caller.
 */
#include "explorer/wanderer.h"

#include <array>

#include "explorer/solvers.h"

namespace vaultmere::explorer {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t mostMoves = 600;
constexpr std::size_t achievementsPerBolt = 5;
constexpr std::array<stage::Duration, 6> pauses{0ms, 40ms, 150ms, 400ms, 700ms, 1500ms};

bool takesTouches(const stage::Clip& clip) {
    return clip.definition().touchable;
}

/// A slot's last state is the empty one.
bool isFilledSlot(const stage::Clip& clip) {
    return clip.name().starts_with("pos") && clip.state() < clip.lastState();
}

}  // namespace

void Wanderer::wander() {
    // Draws 0 to 599 moves, so a seed may make none at all.
    for (std::size_t left = below(mostMoves); left > 0 && !visitor_.finished(); --left) {
        const std::size_t achieved = flagsSet(visitor_.save());
        move();
        // Progress is most easily lost while its animation still plays.
        if (!visitor_.finished() && flagsSet(visitor_.save()) > achieved && below(achievementsPerBolt) == 0) {
            below(2) == 0 ? leaveTheLevel() : killTheGame();
        }
        visitor_.wait(pauses.at(below(pauses.size())));
        visitor_.closePanels();
    }
}

// Whatever moment the save was taken at, each prop must come back as its flags say.
void Wanderer::killTheGame() {
    visitor_.killAndContinue();
    if (visitor_.finished()) return;
    // Props are compared only at rest, since a clip that is still playing may not yet show the
    // state its flags call for.
    visitor_.settle();
    const std::string view = visitor_.viewName();
    // Some views are not among the level's own, and the notes are not asked about them.
    if (!notes_.level().views.contains(view)) return;
    const std::string fault = notes_.misdrawnProp(view, visitor_.save(), [this](const std::string& name) {
        const stage::Clip* clip = visitor_.view().find(name);
        // A prop that is missing from the view is reported as state 0.
        return clip != nullptr ? clip->state() : 0;
    });
    if (!fault.empty()) throw Fault("after a kill, " + fault);
}

void Wanderer::move() {
    struct Whim {
        std::size_t inTwoHundred;
        void (Wanderer::*act)();
    };
    // The weights must add up to 200, the bound of the roll below. If they came to less, some
    // rolls would pass every entry and make no move.
    constexpr std::array<Whim, 10> whims{{
        {70, &Wanderer::tapSomething},
        {34, &Wanderer::dropAnItem},
        {26, &Wanderer::stepBack},
        {20, &Wanderer::followAHint},
        {16, &Wanderer::pressAControl},
        {14, &Wanderer::tryAPuzzle},
        {8, &Wanderer::tapAnywhere},
        {8, &Wanderer::dragAnywhere},
        {3, &Wanderer::leaveTheLevel},
        {1, &Wanderer::killTheGame},
    }};
    std::size_t roll = below(200);
    // A roll of 120 passes the first entry and leaves 50, passes the second and leaves 16, and 16
    // is below 26, so the player steps back.
    for (const Whim& whim : whims) {
        if (roll < whim.inTwoHundred) return (this->*whim.act)();
        roll -= whim.inTwoHundred;
    }
}

/// Below the play bar, whose buttons lead out of the room.
Point Wanderer::anywhere() {
    const Rect bar = visitor_.room().at("hint_btn").bounds();
    const auto x = static_cast<float>(below(static_cast<std::size_t>(designArea.width)));
    const auto y = static_cast<float>(below(static_cast<std::size_t>(designArea.height - bar.bottom() - 1)));
    // Counts up from the bottom edge. In an area 640 high with a bar ending at 60, y is drawn from
    // 0 to 578, which gives 639 down to 61.
    return {x, designArea.height - 1 - y};
}

stage::Clip* Wanderer::anyPartOf(stage::Clip& clip, bool (*test)(const stage::Clip&)) {
    std::vector<stage::Clip*> parts;
    clip.forEach([&](stage::Clip& part) {
        if (test(part) && part.shown()) parts.push_back(&part);
    });
    // The empty case must be caught before the draw, as below(0) would divide by zero.
    return parts.empty() ? nullptr : parts[below(parts.size())];
}

void Wanderer::tapSomething() {
    stage::Clip* thing = anyPartOf(visitor_.view(), takesTouches);
    if (thing == nullptr) return;
    visitor_.note("taps " + thing->name());
    // Touches the centre of the bounds without asking reach(), so whatever lies on top there may
    // take the tap instead.
    visitor_.tapAt(thing->bounds().centre());
}

void Wanderer::tapAnywhere() {
    visitor_.note("taps somewhere");
    visitor_.tapAt(anywhere());
}

void Wanderer::dropAnItem() {
    const stage::Clip* slot = anyPartOf(visitor_.room().at("inventory_mc"), isFilledSlot);
    const stage::Clip* thing = anyPartOf(visitor_.view(), takesTouches);
    // Both picks are drawn before this test, so an empty inventory still uses up a draw for the
    // view's part.
    if (slot == nullptr || thing == nullptr) return;
    visitor_.note("drops " + notes_.level().items.at(slot->state()).id + " on " + thing->name());
    visitor_.drag(slot->bounds().centre(), thing->bounds().centre());
}

void Wanderer::dragAnywhere() {
    // Even odds between a filled slot and a touchable part of the view. If the chosen side has
    // nothing, the other is not tried and the move is lost.
    const stage::Clip* thing = below(2) == 0 ? anyPartOf(visitor_.room().at("inventory_mc"), isFilledSlot)
                                             : anyPartOf(visitor_.view(), takesTouches);
    if (thing == nullptr) return;
    visitor_.note("drags " + thing->name() + " away");
    const Point from = thing->bounds().centre();
    const Point to = anywhere();
    below(2) == 0 ? visitor_.drag(from, to) : visitor_.dragOffScreen(from, to);
}

void Wanderer::tryAPuzzle() {
    const std::vector<Lock>& locks = notes_.locksIn(visitor_.viewName());
    if (locks.empty()) return;
    const Lock& lock = locks[below(locks.size())];
    // The lock is picked among all in the view, so the move does nothing if it falls on one that
    // is no puzzle or is already passed.
    if (isPuzzle(lock) && !passed(lock, visitor_.save())) solve(visitor_, lock);
}

void Wanderer::pressAControl() {
    // The repeated names are weights: the hint and down buttons each come up in two of seven
    // draws, the others in one.
    constexpr std::array controls{"hint_btn", "hint_btn", "upbtn", "downbtn", "downbtn", "task_mc", "mutebtn"};
    const char* control = controls.at(below(controls.size()));
    visitor_.note(std::string("presses ") + control);
    // The press is noted even if the control is hidden or covered, in which case tap() touches
    // nothing.
    visitor_.tap(visitor_.room().at(control));
}

}  // namespace vaultmere::explorer
