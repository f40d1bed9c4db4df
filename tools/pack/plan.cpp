/*
 * Turns one SVG symbol into a tree of PlannedClip and appends its still art to a shared list of
 * drawings. planSymbol() passes the adopted root to a Planner, where clip() and fill() call each
 * other down the tree: clips become children, and the runs of art between them go through
 * addArt(). Surroundings carries the open groups, the combined transform and the current timeline
 * downwards, and each clip works on its own copy, so nothing leaks to its siblings. A planned clip
 * refers to its drawing by index, so the list must keep its order once planning has begun.
 */
#include "pack/plan.h"

#include <algorithm>
#include <array>

namespace vaultmere::pack {
namespace {

// An attribute that starts with "data-" and is missing here is refused, so a new one must be added
// to this list as well as to the code that reads it. The array's size has to grow with it.
constexpr std::array<std::string_view, 18> clipAttributes{
    "data-name",  "data-class", "data-states", "data-in",    "data-keys",   "data-glide",
    "data-pivot", "data-touch", "data-button", "data-area",  "data-mask",   "data-hidden",
    "data-loop",  "data-when",  "data-box",    "data-style", "data-beside", "data-mirror"};

bool isInstance(const Element& element) {
    return element.tag == "use" && element.get("href").ends_with(".svg");
}

// An instance is a clip even without a data- attribute, and for other elements one known attribute
// is enough. The loop does not stop at the first, so a misspelt one after it is still refused.
bool isClip(const Element& element) {
    bool clip = isInstance(element);
    for (const auto& attribute : element.attributes) {
        if (!attribute.first.starts_with("data-")) continue;
        if (std::find(clipAttributes.begin(), clipAttributes.end(), attribute.first) == clipAttributes.end()) {
            element.refuse("unknown attribute " + attribute.first);
        }
        clip = true;
    }
    return clip;
}

// Looks only below the element; the caller has to ask isClip() about the element itself.
bool holdsClips(const Element& element) {
    return std::any_of(element.children.begin(), element.children.end(),
                       [](const Element& child) { return isClip(child) || holdsClips(child); });
}

// The index itself goes into the package for "ease" and "align", so reordering the options changes
// what the numbers there mean.
int choice(const Element& element, const std::string& word, const std::vector<std::string>& options) {
    const auto found = std::find(options.begin(), options.end(), word);
    if (found == options.end()) element.refuse("'" + word + "' is not one of " + toText(options));
    return static_cast<int>(found - options.begin());
}

Json color(const Element& element, std::string hex) {
    // The short form doubles each digit: #f80 becomes #ff8800, which ends as 255, 136, 0.
    if (hex.size() == 4) hex = {'#', hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    if (hex.size() != 7 || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        element.refuse("a text's colour is #rgb or #rrggbb, not '" + hex + "'");
    }
    // The digits have been checked by now, so stoi cannot fail on them.
    const auto channel = [&](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return {channel(1), channel(3), channel(5)};
}

float determinant(const Matrix& m) {
    return m.a * m.d - m.b * m.c;
}

// Splits a matrix into a turn and two scales; a skew is not kept. The sign of the determinant ends
// up in scaleY, so a left-right mirror (a = -1, d = 1) reads as a turn of 180 degrees with scaleX
// 1 and scaleY -1.
stage::Pose poseOf(const Matrix& m) {
    const float scaleX = std::hypot(m.a, m.b);
    return {{m.tx, m.ty}, std::atan2(m.b, m.a) * 180 / std::numbers::pi_v<float>, scaleX, determinant(m) / scaleX};
}

/// The states that data-in and data-keys refer to.
struct Timeline {
    // One state means that there is no timeline to refer to, and state() then refuses every word.
    int states = 1;
    std::vector<std::string> names;

    float state(const Element& element, const std::string& word) const {
        const auto named = std::find(names.begin(), names.end(), word);
        const float number =
            named != names.end() ? static_cast<float>(named - names.begin() + 1) : element.number(word);
        // Names count from 1, and a number may have a fraction. With 3 states anything from 1 to 4
        // passes, as the upper bound is one past the last state.
        if (states == 1 || number < 1 || number > static_cast<float>(states + 1)) {
            element.refuse("the clip around this one has no state " + word);
        }
        return number;
    }
};

Json presence(const Element& element, const Timeline& timeline) {
    Json ranges = Json::array();
    for (const auto& range : split(element.get("data-in"))) {
        const auto ends = split(range, "-");
        if (ends.empty()) element.refuse("bad data-in");
        // "2-4" gives the range 2 to 4, and a lone "3" gives 3 to 3, because front and back are
        // then the same word. The hyphen separates, so a state named here cannot have one in its
        // name.
        ranges.push_back(Json::array({timeline.state(element, ends.front()), timeline.state(element, ends.back())}));
    }
    return ranges;
}

/// The art is baked with its transforms, so the keys, which are written inside them, are brought out.
stage::Pose inSymbol(stage::Pose offset, const Matrix& matrix) {
    // Taking away the mapped origin leaves the turn and scale but drops the shift. With a scale of
    // 2 and a shift of 100, an offset of 10 maps to 120 - 100 = 20.
    offset.position = matrix.map(offset.position) - matrix.map(Point{});
    // A mirrored drawing turns the other way, and one turned nearer to a quarter than to none has
    // its axes exchanged.
    if (determinant(matrix) < 0) offset.rotation = -offset.rotation;
    if (std::abs(matrix.b) > std::abs(matrix.a)) std::swap(offset.scaleX, offset.scaleY);
    return offset;
}

Json keyFrames(const Element& element, const Timeline& timeline, const Matrix& matrix) {
    Json keys = Json::array();
    // Declared outside the loop, so a property keeps its value until a later key changes it: "1: x
    // 10; 3: y 5" gives the second key both x 10 and y 5. The ease starts again at linear for each
    // key.
    stage::Pose offset;
    for (const auto& key : split(element.get("data-keys"), ";")) {
        const auto words = split(key, ": \t\n");
        if (words.empty()) continue;
        // A state and its pairs always make an odd number of words, as in "2: x 10 ease out" with
        // five.
        if (words.size() % 2 == 0) element.refuse("a key frame reads 'STATE: PROPERTY VALUE ...'");
        int ease = 0;
        for (std::size_t i = 1; i < words.size(); i += 2) {
            if (words[i] == "ease") {
                ease = choice(element, words[i + 1], {"linear", "in", "out", "both"});
                continue;
            }
            // These pointers and the names below must stay in the same order. "scale" comes last
            // and writes to scaleY, which is then copied to scaleX.
            const std::array properties{&offset.position.x, &offset.position.y, &offset.rotation, &offset.opacity,
                                        &offset.scaleX,     &offset.scaleY,     &offset.scaleY};
            const int property =
                choice(element, words[i], {"x", "y", "rotate", "opacity", "scaleX", "scaleY", "scale"});
            *properties.at(property) = element.number(words[i + 1]);
            if (words[i] == "scale") offset.scaleX = offset.scaleY;
        }
        const float state = timeline.state(element, words[0]);
        // States must rise strictly, so two keys for the same state are refused too.
        if (!keys.empty() && keys.back()["state"] >= state) element.refuse("key frames are out of order");
        // inSymbol() gets a copy, so the offset carried to the next key stays in the element's own
        // coordinates.
        keys.push_back({{"state", state}, {"offset", toJson(inSymbol(offset, matrix))}, {"ease", ease}});
    }
    return keys;
}

class Planner {
public:
    Planner(Kit& kit, const Json& typeScale, std::vector<Drawing>& drawings, Texts& texts)
        : kit_(kit), typeScale_(typeScale), drawings_(drawings), texts_(texts) {}

    // Works on a copy of the root, which becomes a plain group so that it can be repeated around
    // each run of art. The pivot is overwritten, which fixes the symbol's position at its origin
    // rather than at the middle of its bounds. viewBox_ and file_ must be set before clip() runs,
    // as art and texts below use them.
    PlannedClip symbol(Element root) {
        viewBox_ = root.rect("viewBox");
        file_ = root.place;
        root.tag = "g";
        root.attributes.erase("viewBox");
        root.attributes.erase("xmlns");
        root.attributes["data-pivot"] = "0 0";
        return clip(root, {});
    }

private:
    struct Surroundings {
        // These point to locals of the clip() and fill() calls still running, so they must not be
        // kept after those return.
        std::vector<const Element*> groups;  ///< Without their children.
        Matrix matrix;
        Timeline timeline;
    };

    PlannedClip clip(const Element& element, Surroundings around) {
        PlannedClip planned;
        planned.place = element.place;
        around.matrix = around.matrix * element.transform();
        // Needs the matrix with this element's transform already in it, and may replace the
        // timeline that the children will see.
        describe(element, around, planned);

        if (isInstance(element)) {
            planned.instanceOf = fs::path(element.get("href")).stem();
            // An instance carries its whole transform in its pose, since none of its art is baked
            // here. This replaces the position that describe() set from the pivot.
            planned.pose = poseOf(around.matrix);
            planned.pivotGiven = true;
        } else if (element.has("data-box")) {
            textField(element, around.matrix, planned);
        } else {
            Element bare{element.tag, {}, element.attributes, {}, element.place};
            // The opacity goes into the pose below; left in the markup it would be applied twice.
            bare.attributes.erase("opacity");
            if (element.tag == "g") {
                around.groups.push_back(&bare);
                fill(element.children, around, planned);
            } else {
                bare.children = element.children;
                addArt({&bare}, around, planned);
            }
        }
        // Comes after the branches, because two of them replace the whole pose.
        planned.pose.opacity = element.number(element.get("opacity", "1"));
        return planned;
    }

    static void describe(const Element& element, Surroundings& around, PlannedClip& planned) {
        Json& fields = planned.fields;
        for (const char* key : {"name", "class", "when"}) {
            if (element.has(std::string("data-") + key)) fields[key] = element.get(std::string("data-") + key);
        }
        if (element.has("data-hidden")) fields["hidden"] = true;
        if (element.has("data-loop")) fields["loops"] = true;
        if (element.has("data-mirror")) fields["mirrors"] = true;
        if (element.has("data-button")) fields["button"] = true;
        if (element.has("data-button") || element.has("data-touch")) fields["touch"] = true;
        if (element.has("data-glide")) fields["glide"] = element.number(element.get("data-glide"));
        if (element.has("data-in")) fields["in"] = presence(element, around.timeline);
        if (element.has("data-keys")) fields["keys"] = keyFrames(element, around.timeline, around.matrix);

        // Read after data-in and data-keys, which refer to the timeline around this clip and not
        // to its own. A single word is a count and several are names: "3" makes three unnamed
        // states, "shut open" makes two named ones.
        if (element.has("data-states")) {
            const auto words = split(element.get("data-states"));
            if (words.size() > 1) fields["stateNames"] = words;
            const int count = words.size() > 1 ? static_cast<int>(words.size())
                                               : static_cast<int>(element.numbers("data-states", 1)[0]);
            fields["states"] = count;
            // A clip with a single state leaves the outer timeline in place, so its children can
            // still refer to that.
            if (count > 1) around.timeline = {count, words.size() > 1 ? words : std::vector<std::string>()};
        }

        // An instance is not baked with its transforms, so its boxes stay in its own coordinates.
        const Matrix matrix = isInstance(element) ? Matrix{} : around.matrix;
        // An empty data-touch or data-button makes a clip touchable without giving it an area. If
        // several have a box, the last in this list wins.
        for (const char* name : {"data-touch", "data-button", "data-area"}) {
            if (!element.get(name).empty()) planned.area = matrix.map(element.rect(name));
        }
        if (element.has("data-mask")) planned.mask = matrix.map(element.rect("data-mask"));
        planned.pivotGiven = element.has("data-pivot");
        const auto pivot = planned.pivotGiven ? element.numbers("data-pivot", 2) : std::vector<float>{0, 0};
        planned.pose.position = matrix.map(Point{pivot[0], pivot[1]});
    }

    void textField(const Element& element, const Matrix& matrix, PlannedClip& planned) {
        const std::string styleName = element.get("data-style", "body");
        if (!typeScale_.contains(styleName)) element.refuse("unknown text style '" + styleName + "'");
        const Json& style = typeScale_[styleName];

        std::string words;
        for (const auto& line : split(element.children.empty() ? "" : trim(element.children[0].text), "\n")) {
            words += (words.empty() ? "" : "\n") + trim(line);
        }
        // Text without a letter, such as "12:30", is not offered for translation. The unsigned
        // char matters, as isalpha is undefined for negative values.
        const bool translate = element.get("translate") != "no" &&
                               std::any_of(words.begin(), words.end(), [](unsigned char c) { return std::isalpha(c); });
        if (translate) texts_[words].push_back(element.place.file == file_.file ? element.place : file_);

        const Rect box = element.rect("data-box");
        const stage::Pose pose = poseOf(matrix);
        const float width = box.width * pose.scaleX;
        const float height = box.height * std::abs(pose.scaleY);
        Json& text = planned.fields["text"];
        text = {{"words", words},
                {"translate", translate},
                {"box", toJson(Rect{-width / 2, -height / 2, width, height})},
                {"serif", style.at("font") == "serif"},
                {"size", style.at("size").get<float>() * pose.scaleX},
                {"bold", style.value("bold", false)},
                {"color", color(element, element.get("fill", style.at("color")))},
                {"align", choice(element, element.get("text-anchor", "middle"), {"start", "middle", "end"})}};
        if (style.contains("shadow")) text["shadow"] = color(element, style["shadow"]);
        if (element.has("data-beside")) text["keepsSide"] = true;
        // The scale is already in the box and the type size, so the pose leaves it out. A mirrored
        // text gets no rotation, because a left-right mirror reads as a half turn and would stand
        // the words on their head.
        planned.pose = {matrix.map(box.centre()), pose.scaleY > 0 ? pose.rotation : 0};
        planned.pivotGiven = true;
    }

    // Keeps the drawing order by closing the current run before anything that holds a clip. Art A,
    // art B, clip C and art D become three children: A with B, then C, then D.
    void fill(const std::vector<Element>& elements, const Surroundings& around, PlannedClip& parent) {
        std::vector<const Element*> run;
        for (const Element& element : elements) {
            const bool alive = isClip(element);
            if (!alive && !holdsClips(element)) {
                run.push_back(&element);
                continue;
            }
            addArt(std::exchange(run, {}), around, parent);
            if (alive) {
                parent.children.push_back(clip(element, around));
                continue;
            }
            // A plain group with clips inside gets no clip of its own: its children join the
            // parent, and its attributes are repeated around each run of art within it.
            const Element bare{"g", {}, element.attributes, {}, element.place};
            Surroundings inside = around;
            inside.groups.push_back(&bare);
            inside.matrix = around.matrix * element.transform();
            fill(element.children, inside, parent);
        }
        addArt(run, around, parent);
    }

    void addArt(const std::vector<const Element*>& run, const Surroundings& around, PlannedClip& parent) {
        if (run.empty()) return;
        // Art that comes first in its parent has no earlier sibling to be split from, so it is not
        // checked.
        if (!parent.children.empty()) refuseLoneBlending(run);
        std::vector<const Element*> all = around.groups;
        // The groups may refer to definitions as well, so they are searched along with the run.
        all.insert(all.end(), run.begin(), run.end());

        std::string markup = "<defs>" + kit_.definitionsFor(all) + "</defs>";
        for (const Element* group : around.groups) markup += group->openingTag();
        for (const Element* element : run) markup += element->markup();
        for (std::size_t i = 0; i < around.groups.size(); ++i) markup += "</g>";

        // The index is taken before the drawing is appended, so it is the one the drawing is about
        // to get.
        parent.children.emplace_back().drawing = drawings_.size();
        drawings_.push_back({std::move(markup), viewBox_, run.front()->place});
    }

    /// A blend mode mixes only with the art of its own sprite. Art that a clip splits from what lies beneath it would
    /// be drawn as it stands, as a flat wash over the picture.
    static void refuseLoneBlending(const std::vector<const Element*>& run) {
        for (const Element* element : run) {
            if (element->markup().find("mix-blend-mode") == std::string::npos) continue;
            element->refuse(
                "this blends with nothing: a clip before it puts the art beneath it in another sprite. "
                "Move the clip after it, or into a group of its own");
        }
    }

    Kit& kit_;
    const Json& typeScale_;
    std::vector<Drawing>& drawings_;
    Texts& texts_;
    Rect viewBox_;
    Place file_;  ///< Stands for the place of a text that a template of the kit sets.
};

/// Hundredths are plenty, and keep the package short.
double rounded(float value) {
    return std::round(value * 100.0) / 100;
}

}  // namespace

Json toJson(const Rect& box) {
    return {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
}

Json toJson(const stage::Pose& pose) {
    // Scales keep their full precision, since an error of 0.005 would already be 5 units across a
    // width of 1000.
    return {rounded(pose.position.x), rounded(pose.position.y), rounded(pose.rotation), pose.scaleX, pose.scaleY,
            rounded(pose.opacity)};
}

PlannedClip planSymbol(const fs::path& file, Kit kit, const Json& typeScale, std::vector<Drawing>& drawings,
                       Texts& texts) {
    Element root = kit.adopt(Element::load(file));
    // emplace does not overwrite, so the file's name serves as class only where the root gives
    // none.
    root.attributes.emplace("data-class", file.stem());
    return Planner(kit, typeScale, drawings, texts).symbol(std::move(root));
}

}  // namespace vaultmere::pack
