/*
 * Turns the running stage into JSON and into points that can be touched. describeTree starts at
 * the root, and describe and addChildren call each other down the shown clips. For each clip it
 * lists, describe asks touchPoint, which trusts the stage's own hit test and so takes covering
 * clips into account. shownClips is a separate breadth-first search by name or class. None of them
 * changes a clip here; each answer holds for the stage as it stands at the call.
 */
#include "driver/display_tree.h"

#include <algorithm>
#include <cmath>

namespace vaultmere::driver {
namespace {

using stage::Clip;

/// How finely a partly covered clip is searched, along each side.
constexpr int probesPerSide = 15;

bool displayed(const Clip& clip) {
    return clip.visible() && clip.present();
}

Point rounded(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

/// The points worth trying: a grid over each touchable part of the clip.
void addProbes(const Clip& clip, std::vector<Point>& probes) {
    // Input switched off shuts out the children too, whereas a clip that is merely not touchable
    // itself still lets its children add their probes, which is why they are visited before that
    // test.
    if (!displayed(clip) || !clip.input()) return;
    for (const auto& child : clip.children()) addProbes(*child, probes);
    if (!clip.definition().touchable) return;

    const Rect box = clip.bounds().intersected(designArea);
    if (box.empty()) return;
    // Probes sit in the middle of their cells, never on the edge: a box 300 wide at x 0 gets 0.5 /
    // 15 * 300 = 10 first and 14.5 / 15 * 300 = 290 last.
    const auto share = [](int step) { return (static_cast<float>(step) + 0.5F) / probesPerSide; };
    for (int row = 0; row < probesPerSide; ++row) {
        for (int column = 0; column < probesPerSide; ++column) {
            probes.push_back(rounded({box.x + box.width * share(column), box.y + box.height * share(row)}));
        }
    }
}

// Works in double to the end, because a float widened afterwards shows its error: 12.3F would
// become 12.30000019.
double tenths(float value) {
    return std::round(static_cast<double>(value) * 10) / 10;
}

Json describe(stage::Stage& stage, Clip& clip);

void addChildren(stage::Stage& stage, const Clip& clip, Json& list) {
    for (const auto& child : clip.children()) {
        if (!displayed(*child)) continue;
        if (child->name().empty() && child->className().empty() && !child->definition().text) {
            addChildren(stage, *child, list);
        } else {
            list.push_back(describe(stage, *child));
        }
    }
}

Json describe(stage::Stage& stage, Clip& clip) {
    Json node = Json::object();
    if (!clip.name().empty()) node["name"] = clip.name();
    if (!clip.className().empty()) node["class"] = clip.className();
    if (clip.lastState() > 1) node["state"] = clip.state();
    if (clip.definition().text) node["text"] = clip.text();
    const Rect box = clip.bounds();
    node["bounds"] = {tenths(box.x), tenths(box.y), tenths(box.width), tenths(box.height)};
    const auto touch = touchPoint(stage, clip);
    // Null when no point tried reaches the clip, for instance when another clip covers it wholly.
    node["touch"] = touch ? Json{std::lround(touch->x), std::lround(touch->y)} : Json();
    addChildren(stage, clip, node["children"] = Json::array());
    return node;
}

}  // namespace

std::optional<Point> touchPoint(stage::Stage& stage, Clip& clip) {
    // A hit on a clip inside this one counts; a hit on one lying over it does not.
    const auto reaches = [&](Point point) {
        const Clip* hit = designArea.contains(point) ? stage.root().hit(point) : nullptr;
        return hit != nullptr && clip.holds(*hit);
    };
    // Rounded before the test, so that the point returned is exactly the one that was tried.
    const Point middle = rounded(clip.bounds().intersected(designArea).centre());
    if (reaches(middle)) return middle;

    std::vector<Point> probes;
    addProbes(clip, probes);
    const auto distance = [middle](Point point) { return std::hypot(point.x - middle.x, point.y - middle.y); };
    std::optional<Point> nearest;
    for (const Point probe : probes) {
        // The distance is compared first to spare hit tests: a probe no nearer than the best so
        // far is not tried. On a tie the earlier probe stays.
        if ((!nearest || distance(probe) < distance(*nearest)) && reaches(probe)) nearest = probe;
    }
    return nearest;
}

std::vector<Clip*> shownClips(Clip& from, std::string_view path) {
    // Without a slash the whole path is the name. "a/b/c" gives the name "a" and leaves "b/c" to
    // the recursive call.
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    std::vector<Clip*> found;
    std::vector<Clip*> queue{&from};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto& children = queue[next]->children();
        // Children are taken from last to first to put the front one first; the queue then
        // finishes one depth before it starts the next.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            Clip& clip = **child;
            if (!displayed(clip)) continue;
            // Queued before the name is compared, so the search goes on inside clips that match
            // and those that do not.
            queue.push_back(&clip);
            if (clip.name() != name && clip.className() != name) continue;
            if (slash == std::string_view::npos) {
                found.push_back(&clip);
            } else {
                for (Clip* inner : shownClips(clip, path.substr(slash + 1))) found.push_back(inner);
            }
        }
    }
    return found;
}

Json describeTree(stage::Stage& stage) {
    return describe(stage, stage.root());
}

}  // namespace vaultmere::driver
