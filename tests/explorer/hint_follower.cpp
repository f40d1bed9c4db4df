/*
 * Plays a level by pressing the hint button and doing what then appears. finishLevel repeats
 * followOneHint until the visitor reports the end; each round checks the slots against the notes,
 * solves what lies over the view, presses the button and waits for a sign. A picture leads to
 * solving a lock of the view, a glowing slot to using or looking at an item, and a ring alone to
 * touching what is under it. The visitor holds the running game and its save, so the view has to
 * settle before it is read again. A hint that cannot be followed ends in a Fault.
 */
#include "explorer/hint_follower.h"

#include <algorithm>

#include "explorer/solvers.h"

namespace vaultmere::explorer {
namespace {

using namespace std::chrono_literals;

constexpr auto glance = 50ms;
constexpr auto longestWaitForHint = 2s;
constexpr int mostPageTurns = 6;
/// Enough to cross a level, open a lid and start a spoilt lock afresh.
constexpr int mostHintsWithoutProgress = 24;

// Shown alone it marks what to touch; shown together with slotGlow it marks where the item is to
// be dragged.
constexpr const char* ring = "MHintani_mc";
constexpr const char* slotGlow = "MHintani_mc1";
constexpr const char* picturePanel = "mcHintContainer";

}  // namespace

void HintFollower::finishLevel() {
    std::size_t achieved = 0;
    int hintsInVain = 0;
    for (visitor_.settle(); !visitor_.finished(); followOneHint()) {
        const std::size_t now = flagsSet(visitor_.save());
        // Progress is measured against the highest number of set flags so far, not the last one.
        // With 10, 9 and 10 flags in turn, the second and third rounds both count as in vain, so a
        // flag that is cleared and set again cannot hide a circle.
        hintsInVain = now > achieved ? 0 : hintsInVain + 1;
        achieved = std::max(achieved, now);
        if (hintsInVain > mostHintsWithoutProgress) throw Fault("the hints go round in a circle");
    }
}

void HintFollower::followOneHint() {
    visitor_.settle();
    if (visitor_.finished()) return;
    // Checked before each hint, so that a lost or surplus item is reported close to the step that
    // caused it.
    if (const std::string wrong = notes_.miscount(visitor_.save()); !wrong.empty()) throw Fault(wrong);
    putNotesAway();

    // A view that gives no hint leaves the player to look elsewhere: back the way they came.
    const auto& views = notes_.level().views;
    if (const auto here = views.find(visitor_.viewName()); here != views.end() && here->second.ladder.empty()) {
        visitor_.stepBack();
        return visitor_.settle();
    }

    // Both are read before the tap, while the coming hint is still the one that the button is
    // about to show.
    const std::string target = notes_.targetOf(visitor_.viewName(), visitor_.comingHint());
    const bool moves = visitor_.comingHint().kind == "move";
    if (!visitor_.tap(visitor_.room().at("hint_btn"))) throw Fault("the hint button cannot be touched");
    // A step that only moves shows nothing: the next hint is the new view's.
    if (moves) return visitor_.settle();
    awaitHint();
    // The order matters: an item hint may show the ring as well, so the ring is taken on its own
    // only after the other two are ruled out.
    if (stage::Clip* panel = shown(picturePanel)) {
        followPicture(*panel);
    } else if (shown(slotGlow) != nullptr) {
        followItemHint();
    } else {
        // The touch below goes by position and would land on whatever else lies there, so a hidden
        // target has to be caught here. An empty target skips the check.
        if (!target.empty() && !visitor_.view().at(target).shown()) {
            throw Fault("the hint points at " + target + ", which is hidden");
        }
        touchUnder(*shown(ring));
    }
    visitor_.settle();
}

void HintFollower::putNotesAway() {
    for (const Lock& lock : notes_.locksIn(visitor_.viewName())) {
        if (!lock.plan->liesOver || passed(lock, visitor_.save())) continue;
        solve(visitor_, lock);
        visitor_.settle();
    }
}

// Gives null for a clip that is missing as well as for one that is hidden. The room is searched
// afresh at each call, so no pointer is kept across a wait.
stage::Clip* HintFollower::shown(const char* path) {
    stage::Clip* clip = visitor_.room().find(path);
    return clip != nullptr && clip->shown() ? clip : nullptr;
}

void HintFollower::awaitHint() {
    // Looks every 50 ms. The limit is exceeded at 2050 ms, so a hint that appears at 2000 ms is
    // still accepted.
    for (auto waited = 0ms; !shown(picturePanel) && !shown(slotGlow) && !shown(ring); waited += glance) {
        if (waited > longestWaitForHint) throw Fault("a dead end: the hint button shows nothing");
        visitor_.wait(glance);
    }
}

// The pointers lead into the notes' own lists, so they stay valid as long as the notes do.
std::vector<const Lock*> HintFollower::openPuzzles() {
    std::vector<const Lock*> puzzles;
    for (const Lock& lock : notes_.locksIn(visitor_.viewName())) {
        if (isPuzzle(lock) && !passed(lock, visitor_.save())) puzzles.push_back(&lock);
    }
    return puzzles;
}

void HintFollower::followPicture(stage::Clip& panel) {
    // Copied before the panel is closed, since the name is needed afterwards to find the lock.
    const std::string picture = panel.at("picture").children().front()->className();
    visitor_.note("is shown " + picture);
    if (!visitor_.tap(panel.at("btnclose"))) throw Fault("the picture cannot be closed");

    const auto puzzles = openPuzzles();
    if (puzzles.empty()) throw Fault("the picture shows the answer to nothing that is unsolved here");
    const auto asked = notes_.flagsBehindPicture(visitor_.viewName(), picture);
    // One flag in common is enough to match a lock with the picture. If none matches, the first
    // unsolved puzzle of the view is tried.
    const auto meant = std::find_if(puzzles.begin(), puzzles.end(), [&](const Lock* lock) {
        return std::find_first_of(asked.begin(), asked.end(), lock->flags.begin(), lock->flags.end()) != asked.end();
    });
    solveOrLeave(meant != puzzles.end() ? **meant : *puzzles.front());
}

// A wheel that was turned too far, or an order that was begun wrongly, starts afresh at the next visit.
void HintFollower::solveOrLeave(const Lock& lock) {
    solve(visitor_, lock);
    visitor_.settle();
    // The end of the level is tested first, because solving this lock may have brought it about.
    if (!visitor_.finished() && !passed(lock, visitor_.save())) visitor_.stepBack();
}

void HintFollower::followItemHint() {
    // A glow outside inventory_mc marks the control that turns the page, so it is touched until
    // the glow sits on a slot. Six turns are allowed; needing a seventh is a Fault.
    for (int turns = 0; shown(slotGlow) != nullptr && shown("inventory_mc/MHintani_mc1") == nullptr; ++turns) {
        if (turns == mostPageTurns) throw Fault("turning pages never brings the hinted item into sight");
        touchUnder(*shown(slotGlow));
        visitor_.wait(glance);
    }
    if (shown(slotGlow) == nullptr) throw Fault("the item hint was lost on turning the page");

    // The glow's origin in stage coordinates serves both to look up the item in the slot and as
    // the start of the drag or the tap.
    const Point slot = shown(slotGlow)->toStage({});
    const std::string item = notes_.level().items.at(visitor_.kindInSlotAt(slot)).id;
    if (const stage::Clip* use = shown(ring)) {
        visitor_.note("is told to use " + item);
        return visitor_.drag(slot, use->toStage({}));
    }
    visitor_.note("is told to look at " + item);
    // One thing is looked at at a time: a player puts the one in hand away first.
    const auto& views = notes_.level().views;
    if (const auto here = views.find(visitor_.viewName());
        here != views.end() && here->second.kind == room::ViewKind::Inspection) {
        if (!visitor_.tap(visitor_.room().at("closeBtn1"))) throw Fault("the inspection view cannot be closed");
        visitor_.settle();
    }
    visitor_.tapAt(slot);
}

void HintFollower::touchUnder(const stage::Clip& glow) {
    const Point where = glow.toStage({});
    const stage::Clip* under = visitor_.room().hit(where);
    if (under == nullptr) throw Fault("the hint points at nothing that can be touched");
    visitor_.note("is pointed at " + (under->name().empty() ? under->className() : under->name()));

    // On a thing that is pulled, a tap is not what the hint means.
    for (const Lock* lock : openPuzzles()) {
        const bool within = under->name() != "mc" && visitor_.view().at(lock->clip).holds(*under);
        if (within && isPulled(visitor_, *lock)) return solveOrLeave(*lock);
    }
    visitor_.tapAt(where);
}

}  // namespace vaultmere::explorer
