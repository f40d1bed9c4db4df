/*
 * Builds each symbol that no other places and puts every touchable clip in it on trial. A trial
 * resets the whole tree, then steps the timelines around the clip through their states, measuring
 * the clip and probing it with hits until it passes or the states run out. Trials of one symbol
 * share and change the same tree, so each depends on its own reset and not on what the last one
 * left.
 */
#include "pack/touch_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

namespace vaultmere::pack {
namespace {

using stage::Clip;

constexpr float smallestSide = 80;
constexpr float smallestTileSide = 56;
constexpr float widestGapBetweenTiles = 12;
// Slack in the comparisons below: a side of 79.5 still passes for 80.
constexpr float rounding = 0.5F;
constexpr int probesPerSide = 9;

float shorterSide(const Rect& box) {
    return std::min(box.width, box.height);
}

/// Whether a like piece lies next to it, so that a finger that misses it a little still lands on the board.
bool isTile(const Clip& clip) {
    if (clip.parent() == nullptr) return false;
    const Rect box = clip.bounds();
    // With a gap of 12.5, a clip that ends at x = 60 still finds a sibling that starts at 72.
    constexpr float gap = widestGapBetweenTiles + rounding;
    const Rect around{box.x - gap, box.y - gap, box.width + 2 * gap, box.height + 2 * gap};
    const auto& siblings = clip.parent()->children();
    return std::any_of(siblings.begin(), siblings.end(), [&](const stage::ClipPtr& other) {
        return other.get() != &clip && other->definition().touchable && other->present() &&
               around.overlaps(other->bounds());
    });
}

bool blocksTheScreen(const Clip& clip) {
    // Only the part within the design area counts, so a clip that is large but mostly off screen
    // does not block.
    const Rect covered = clip.bounds().intersected(designArea);
    return clip.definition().touchable && covered.width >= designArea.width - rounding &&
           covered.height >= designArea.height - rounding;
}

/// A panel covers on purpose, and a clip that is hidden or conditional covers only some of the time.
bool comesAndGoes(const Clip& clip) {
    const auto& parts = clip.children();
    return clip.definition().hidden || !clip.definition().when.empty() || blocksTheScreen(clip) ||
           std::any_of(parts.begin(), parts.end(), [](const stage::ClipPtr& part) { return blocksTheScreen(*part); });
}

/// What lies beyond a mask is there to be scrolled in.
bool scrolledAway(const Clip& clip) {
    for (const Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent()) {
        if (outer->definition().mask && !outer->overlaps(clip)) return true;
    }
    return false;
}

class Trial {
public:
    Trial(Clip& root, Clip& target) : root_(root), target_(target) {
        std::vector<Clip*> timelines;
        root.forEach([&](Clip& clip) {
            const bool around = clip.holds(target);
            clip.jumpTo(1);
            clip.setVisible(true);
            // Clips that come and go stop taking touches, or they would seem to cover the target
            // for good. Those around the target keep their input, since switching them off could
            // make the target itself unreachable.
            clip.setInput(around || !comesAndGoes(clip));
            if (around && clip.lastState() > 1) timelines.push_back(&clip);
        });
        tryStates(timelines, 0);
    }

    std::optional<std::string> fault() const {
        if (!largeEnough_) {
            return fmt::format("is {:.0f} x {:.0f}; a touch area is at least {} x {}", largest_.width, largest_.height,
                               smallestSide, smallestSide);
        }
        if (!reached_) return "is wholly covered: no touch reaches it";
        return std::nullopt;
    }

private:
    // Tries the timelines in nested loops, one for each depth, so two with 3 and 4 states give up
    // to 12 combinations. Each inner loop starts again at state 1. It stops as soon as fault() is
    // empty, or when an outer state hides this timeline and with it the target.
    void tryStates(const std::vector<Clip*>& timelines, std::size_t depth) {
        if (depth == timelines.size()) return judge();
        Clip& timeline = *timelines[depth];
        for (int state = 1; state <= timeline.lastState() && timeline.shown() && fault(); ++state) {
            timeline.jumpTo(state);
            tryStates(timelines, depth + 1);
        }
    }

    void judge() {
        if (!target_.shown()) return;
        const Rect box = target_.bounds();
        // Kept for the message only: the box with the longest shorter side seen in any state.
        if (shorterSide(box) > shorterSide(largest_)) largest_ = box;
        // Asked anew in each state, because the neighbours that make the target a tile may be
        // absent in some.
        const float needed = isTile(target_) ? smallestTileSide : smallestSide;
        largeEnough_ = largeEnough_ || shorterSide(box) >= needed - rounding;
        reached_ = reached_ || scrolledAway(target_) || reachable(box);
    }

    bool reachable(const Rect& box) const {
        // Probes sit at the centres of nine equal cells, away from the edges: on a box 90 wide, at
        // 5, 15 and so on up to 85. One hit among the 81 is enough.
        const auto along = [](int probe) { return (static_cast<float>(probe) + 0.5F) / probesPerSide; };
        for (int row = 0; row < probesPerSide; ++row) {
            for (int column = 0; column < probesPerSide; ++column) {
                const Clip* hit = root_.hit({box.x + box.width * along(column), box.y + box.height * along(row)});
                if (hit != nullptr && target_.holds(*hit)) return true;
            }
        }
        return false;
    }

    Clip& root_;
    Clip& target_;
    Rect largest_;
    bool largeEnough_ = false;
    bool reached_ = false;
};

// Goes down through all levels, so a class placed deep inside a symbol is found as well.
void collectPlacedClasses(const stage::Definition& definition, std::set<std::string>& classes) {
    for (const auto& child : definition.children) {
        classes.insert(child->className);
        collectPlacedClasses(*child, classes);
    }
}

}  // namespace

std::vector<ClipFault> checkTouchAreas(const package::Package& package) {
    std::set<std::string> placed;
    // The set must be complete before the loop below, as a symbol may be placed by one that comes
    // later.
    for (const auto& name : package.symbolNames()) collectPlacedClasses(*package.symbol(name), placed);

    std::vector<ClipFault> faults;
    for (const auto& name : package.symbolNames()) {
        if (placed.contains(name)) continue;
        const stage::ClipPtr root = package.make(name);
        root->forEach([&](Clip& clip) {
            if (!clip.definition().touchable) return;
            if (const auto fault = Trial(*root, clip).fault()) {
                const std::string path = pathOf(clip);
                faults.push_back({name, routeTo(clip), fmt::format("'{}' {}", path.empty() ? name : path, *fault)});
            }
        });
    }
    return faults;
}

}  // namespace vaultmere::pack
