/*
 * Looks for clips that a view's controls would overlap, and reports the first combination of
 * states in which that happens. checkFrameCovers makes the view's clip tree and runs a Trial for
 * each clip that matters. A trial resets the whole tree, then steps the timelines that hold its
 * clip through their states and judges the clip's bounds in each combination. Trials for one view
 * share the tree, so the reset must come before anything is judged.
 */
#include "pack/frame_check.h"

#include <fmt/format.h>

#include <optional>

namespace vaultmere::pack {
namespace {

using room::ViewKind;
using stage::Clip;

// Slack in design units for comparing edges: an overlap of at most this much does not count.
constexpr float rounding = 0.5F;

/// What the room lays over every view of a kind, as docs/art-format.md draws it.
struct Cover {
    std::string_view what;
    Rect area;
};

constexpr Cover playBar{"the play bar", {0, 0, 1280, 84}};
constexpr Cover inventoryStrip{"the inventory strip", {1172, 0, 108, 720}};
constexpr Cover backButton{"the back button", {12, 612, 96, 96}};
// Covers the same area as the back button but has a text of its own, by which isTheWayBack
// recognises it.
constexpr Cover wayBack{"the way back", backButton.area};
constexpr Cover closeButton{"the close button", {1068, 96, 96, 96}};

std::vector<Cover> coversOf(ViewKind kind) {
    switch (kind) {
        case ViewKind::Scene: return {playBar, inventoryStrip, wayBack};
        case ViewKind::CloseUp: return {playBar, inventoryStrip, backButton};
        case ViewKind::Inspection: return {playBar, inventoryStrip, closeButton};
        default: return {};
    }
}

bool liesUnder(const Rect& box, const Cover& cover) {
    const Rect shared = box.intersected(cover.area);
    // Both sides must exceed the slack: a box that ends at x 1172.4 reaches 0.4 into the inventory
    // strip and passes.
    return shared.width > rounding && shared.height > rounding;
}

bool fillsTheScreen(const Rect& box) {
    const Rect seen = box.intersected(designArea);
    return seen.width >= designArea.width - rounding && seen.height >= designArea.height - rounding;
}

class Trial {
public:
    Trial(Clip& root, Clip& target, const std::vector<Cover>& covers, const room::Level& level)
        : target_(target), covers_(covers), level_(level) {
        std::vector<Clip*> timelines;
        root.forEach([&](Clip& clip) {
            // Undoes the states left by the trial before and shows hidden clips too, so that they
            // are judged where they would appear.
            clip.jumpTo(1);
            clip.setVisible(true);
            if (clip.holds(target) && clip.lastState() > 1) timelines.push_back(&clip);
        });
        tryStates(timelines, 0);
    }

    std::optional<std::string> fault() const { return fault_; }

private:
    // Each level of the recursion steps one timeline, so two timelines of 3 and 2 states lead to
    // at most 6 judgements. A found fault ends the loops at all levels.
    void tryStates(const std::vector<Clip*>& timelines, std::size_t depth) {
        if (depth == timelines.size()) return judge();
        Clip& timeline = *timelines[depth];
        for (int state = 1; state <= timeline.lastState() && !fault_; ++state) {
            timeline.jumpTo(state);
            // While the timeline is not shown in this state, the deeper ones need no trying.
            if (timeline.shown()) tryStates(timelines, depth + 1);
        }
    }

    void judge() {
        if (!target_.shown()) return;
        const Rect box = target_.bounds().intersected(designArea);
        // A backdrop or a panel is the view itself, and the room's controls lie over it on purpose.
        if (fillsTheScreen(box)) return;
        for (const Cover& cover : covers_) {
            if (!liesUnder(box, cover) || isTheWayBack(box, cover)) continue;
            // The message must be made here, while the clips still stand in the states that
            // statesAround reads.
            fault_ = fmt::format("lies under {}, x {:.0f} to {:.0f} and y {:.0f} to {:.0f}{}", cover.what, cover.area.x,
                                 cover.area.right(), cover.area.y, cover.area.bottom(), statesAround());
            return;
        }
    }

    bool isTheWayBack(const Rect& box, const Cover& cover) const {
        // The exemption needs a clip named after a view of kind Scene that also stays within the
        // button's area, give or take the slack. One that sticks out further is judged like any
        // other.
        const auto view = level_.views.find(target_.name());
        const Rect& area = cover.area;
        return cover.what == wayBack.what && view != level_.views.end() && view->second.kind == ViewKind::Scene &&
               box.x >= area.x - rounding && box.y >= area.y - rounding && box.right() <= area.right() + rounding &&
               box.bottom() <= area.bottom() + rounding;
    }

    /// Where it only moves there, the states in which it does.
    std::string statesAround() const {
        std::vector<std::string> states;
        for (const Clip* clip = &target_; clip->parent() != nullptr; clip = clip->parent()) {
            // State 1 is where the trial starts, so it goes unmentioned. The walk climbs outwards,
            // and inserting at the front puts the outermost clip first.
            if (clip->state() > 1)
                states.insert(states.begin(), fmt::format("'{}' at state {}", pathOf(*clip), clip->state()));
        }
        return states.empty() ? "" : fmt::format(", with {}", fmt::join(states, " and "));
    }

    Clip& target_;
    // The trial only borrows the covers, the level and the target, so it must not outlive them.
    const std::vector<Cover>& covers_;
    const room::Level& level_;
    std::optional<std::string> fault_;
};

/// What the tables or the player reach: a clip with an instance name, such as a pick-up, or one that takes touches.
/// A prop that is found by its class is judged by those parts, not by the art around them.
bool matters(const Clip& clip) {
    return clip.parent() != nullptr && (!clip.name().empty() || clip.definition().touchable);
}

}  // namespace

std::vector<ClipFault> checkFrameCovers(const room::Level& level) {
    std::vector<ClipFault> faults;
    for (const auto& view : level.views) {
        const std::string& name = view.first;
        const std::vector<Cover> covers = coversOf(view.second.kind);
        const stage::ClipPtr root = level.package->make(name);
        // Kinds of view without covers have nothing to check, and a view for which the package
        // makes no clip is passed over.
        if (covers.empty() || !root) continue;
        root->forEach([&](Clip& clip) {
            if (!matters(clip)) return;
            if (const auto fault = Trial(*root, clip, covers, level).fault()) {
                faults.push_back({name, routeTo(clip), fmt::format("'{}' {}", pathOf(clip), *fault)});
            }
        });
    }
    return faults;
}

}  // namespace vaultmere::pack
