/*
 * Turns planned clips, whose boxes are in the coordinates of their whole symbol, into the JSON
 * tree of the package, where each clip is placed relative to its parent. One recursive walk writes
 * the nodes, and a second measures a clip whenever the first needs its centre. Instances are
 * expanded in place from the plan they name, and sprite images go into the shared entries on the
 * way. The drawings must be rendered beforehand, since their boxes and bytes are read here.
 */
#include "pack/assemble.h"

#include "package/format.h"

namespace vaultmere::pack {
namespace {

// Depth counts from 0, so nine instances within each other pass and a tenth is taken for a symbol
// that holds itself.
constexpr int deepestInstance = 8;

Rect relative(Rect box, Point origin) {
    return {box.x - origin.x, box.y - origin.y, box.width, box.height};
}

class Assembler {
public:
    Assembler(const Plans& plans, const std::vector<Drawing>& drawings, Entries& entries)
        : plans_(plans), drawings_(drawings), entries_(entries) {}

    // With a parent origin of (100, 100), a clip whose box is 40 by 20 at (120, 140) has its
    // centre at (140, 150) and gets the position (40, 50). A sprite that fills it gets a box at
    // (-20, -10).
    Json node(const PlannedClip& clip, Point parentOrigin, int depth) {
        if (clip.drawing) return sprite(drawings_[*clip.drawing], parentOrigin);

        const bool instance = !clip.instanceOf.empty();
        // An instance starts as a full copy of its symbol's node. Its own fields then replace
        // those of the same name, and its own children follow the symbol's.
        Json json = instance ? node(symbolOf(clip, depth), {}, depth + 1) : Json::object();
        json.update(clip.fields);

        stage::Pose pose = clip.pose;
        const Rect box = bounds(clip, depth);
        // Without a given pivot a clip turns and scales about the centre of what it holds. An
        // empty clip has no centre and keeps its planned position.
        if (!clip.pivotGiven && !box.empty()) pose.position = box.centre();
        // The area and mask of an instance are written as planned, with nothing subtracted.
        const Point origin = instance ? Point{} : pose.position;
        pose.position = pose.position - parentOrigin;
        if (pose != stage::Pose{}) json["pose"] = toJson(pose);
        if (clip.area) json["area"] = toJson(relative(*clip.area, origin));
        if (clip.mask) json["mask"] = toJson(relative(*clip.mask, origin));
        for (const PlannedClip& child : clip.children) {
            // A drawing that rendered to nothing has no image to refer to.
            if (child.drawing && drawings_[*child.drawing].webp.empty()) continue;
            json["children"].push_back(node(child, origin, depth));
        }
        return json;
    }

private:
    const PlannedClip& symbolOf(const PlannedClip& instance, int depth) const {
        const auto found = plans_.find(instance.instanceOf);
        if (found == plans_.end())
            throw SourceError(instance.place, "there is no symbol '" + instance.instanceOf + "'");
        if (depth > deepestInstance) throw SourceError(instance.place, "a symbol holds itself");
        return found->second;
    }

    // The result is in the coordinates of the clip's surroundings, hence the mapping through the
    // pose for instances and text. An explicit area overrides the measured contents, and a mask
    // cuts them.
    Rect bounds(const PlannedClip& clip, int depth) const {
        if (clip.drawing) return drawings_[*clip.drawing].box;
        if (!clip.instanceOf.empty()) {
            return clip.pose.matrix().map(clip.area.value_or(bounds(symbolOf(clip, depth), depth + 1)));
        }
        if (clip.area) return *clip.area;
        Rect box;
        if (clip.fields.contains("text")) {
            const Json& text = clip.fields["text"]["box"];
            box = clip.pose.matrix().map(Rect{text[0], text[1], text[2], text[3]});
        }
        for (const PlannedClip& child : clip.children) box = box.united(bounds(child, depth));
        return clip.mask ? box.intersected(*clip.mask) : box;
    }

    Json sprite(const Drawing& drawing, Point origin) {
        // The name comes from the image's bytes, so equal pictures share one entry and the second
        // emplace changes nothing.
        const std::string name = fingerprint(drawing.webp);
        entries_.emplace(package::imageEntry(name), drawing.webp);
        return {{"sprite", {{"image", name}, {"box", toJson(relative(drawing.box, origin))}}}};
    }

    const Plans& plans_;
    const std::vector<Drawing>& drawings_;
    Entries& entries_;
};

}  // namespace

Json assemble(const Plans& plans, const std::vector<Drawing>& drawings, Entries& entries) {
    Assembler assembler(plans, drawings, entries);
    Json symbols = Json::object();
    for (const auto& plan : plans) symbols[plan.first] = assembler.node(plan.second, {}, 0);
    return symbols;
}

}  // namespace vaultmere::pack
