/*
 * Builds a tree of stage definitions from the JSON of one symbol, throwing at the first value that
 * is missing, of the wrong type or out of range. SymbolReader::read fills one clip, hands its
 * timeline, sprite and text to the helpers, and calls itself for the children. The clip count and
 * the image map live in the reader, so they carry over from one symbol to the next.
 */
#include "package/symbol_reader.h"

#include <stdexcept>

#include "package/format.h"

namespace vaultmere::package {
namespace {

constexpr int deepestClip = 32;
constexpr int mostClips = 100'000;
constexpr int mostStates = 1000;
constexpr int longestGlide = 10'000;
constexpr double farthest = 20'000;
constexpr double largestScale = 64;
constexpr double largestFont = 400;

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// The range is tested as a double, before narrowing to float could round the value. Without
// explicit bounds it is -20000 to 20000.
float number(const Json& value, double least = -farthest, double most = farthest) {
    const auto found = value.get<double>();
    if (found < least || found > most) throw std::runtime_error("the number " + toText(value) + " is out of range");
    return static_cast<float>(found);
}

int whole(const Json& value, int least, int most) {
    return static_cast<int>(number(value, least, most));
}

// Position may be negative, width and height may not. A list that is too short makes at() throw.
Rect rect(const Json& box) {
    return {number(box.at(0)), number(box.at(1)), number(box.at(2), 0), number(box.at(3), 0)};
}

// The two scales may be negative, down to -64, but the last value must lie between 0 and 1.
stage::Pose pose(const Json& values) {
    return {{number(values.at(0)), number(values.at(1))},
            number(values.at(2)),
            number(values.at(3), -largestScale, largestScale),
            number(values.at(4), -largestScale, largestScale),
            number(values.at(5), 0, 1)};
}

platform::Color color(const Json& rgb) {
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(whole(rgb.at(i), 0, 255)); };
    return {channel(0), channel(1), channel(2)};
}

// The result refers into `node`, which must outlive it. A missing key gives an empty list, static
// so that the reference stays valid.
const Json& list(const Json& node, const char* key) {
    static const Json none = Json::array();
    const auto found = node.find(key);
    if (found == node.end()) return none;
    if (!found->is_array()) throw std::runtime_error(std::string(key) + " is not a list");
    return *found;
}

void readTimeline(const Json& node, stage::Definition& clip) {
    for (const Json& range : list(node, "in")) {
        clip.presence.push_back({whole(range.at(0), 1, mostStates), whole(range.at(1), 1, mostStates)});
    }
    for (const Json& key : list(node, "keys")) {
        const float state = number(key.at("state"), 0, mostStates);
        // States must rise strictly: 1, 4, 4 is refused. Each key is compared with the last one
        // stored, so this comes before push_back.
        require(clip.keys.empty() || clip.keys.back().state < state, "key frames are out of order");
        // The upper bound is the value of Both, so a number beyond it never reaches the cast.
        const auto ease = static_cast<stage::Ease>(whole(key.at("ease"), 0, static_cast<int>(stage::Ease::Both)));
        clip.keys.push_back({state, pose(key.at("offset")), ease});
    }
    clip.states = whole(node.value("states", Json(1)), 1, mostStates);
    clip.stateNames = list(node, "stateNames").get<std::vector<std::string>>();
    // Needs clip.states, so it follows that line. Three states take three names or none.
    require(clip.stateNames.empty() || std::ssize(clip.stateNames) == clip.states, "states and their names differ");
    clip.glide = stage::Duration(whole(node.value("glide", Json(0)), 0, longestGlide));
    clip.loops = node.value("loops", false);
}

}  // namespace

std::shared_ptr<const stage::Definition> SymbolReader::read(const Json& node, int depth) {
    // A symbol's root has depth 0, so 32 levels of children may lie below it.
    require(depth <= deepestClip, "clips are nested too deeply");
    require(++clips_ <= mostClips, "there are too many clips");

    auto clip = std::make_shared<stage::Definition>();
    // value() falls back only when the key is absent; a value of the wrong type throws, and so
    // does a node that is not an object.
    clip->name = node.value("name", "");
    clip->className = node.value("class", "");
    clip->when = node.value("when", "");
    clip->hidden = node.value("hidden", false);
    clip->button = node.value("button", false);
    clip->touchable = node.value("touch", false);
    clip->mirrors = node.value("mirrors", false);
    readTimeline(node, *clip);
    if (node.contains("pose")) clip->pose = pose(node["pose"]);
    if (node.contains("area")) clip->area = rect(node["area"]);
    if (node.contains("mask")) clip->mask = rect(node["mask"]);
    if (node.contains("sprite")) clip->sprite = sprite(node["sprite"]);
    if (node.contains("text")) clip->text = textField(node["text"]);
    for (const Json& child : list(node, "children")) clip->children.push_back(read(child, depth + 1));
    return clip;
}

stage::Sprite SymbolReader::sprite(const Json& node) {
    const std::string entry = imageEntry(node.at("image").get<std::string>());
    // A new entry starts as null and is filled once, so sprites that name the same picture share
    // one Image, and with it whatever pixels the canvas keeps for that image.
    auto& image = images_[entry];
    if (!image) {
        require(archive_->holds(entry), entry + " is missing");
        // The lambda holds the archive itself and not the reader, which is gone by the time the
        // picture is drawn.
        image = std::make_shared<platform::Image>(
            platform::Image{[archive = archive_, entry] { return archive->read(entry).value_or(""); }});
    }
    return {image, rect(node.at("box"))};
}

stage::TextField SymbolReader::textField(const Json& node) const {
    using Style = platform::TextStyle;
    Style style;
    style.font = node.at("serif").get<bool>() ? Style::Font::Serif : Style::Font::Sans;
    style.size = number(node.at("size"), 1, largestFont);
    style.bold = node.at("bold").get<bool>();
    style.color = color(node.at("color"));
    if (node.contains("shadow")) style.shadow = color(node["shadow"]);
    style.align = static_cast<Style::Align>(whole(node.at("align"), 0, static_cast<int>(Style::Align::End)));
    if (node.contains("keepsSide")) style.keepsSide = node["keepsSide"].get<bool>();

    const auto words = node.at("words").get<std::string>();
    // Words not marked for translation bypass the callback, so they stay the same even if the
    // package has translations for them.
    return {node.at("translate").get<bool>() ? translate_(words) : stage::Text(words), style, rect(node.at("box"))};
}

}  // namespace vaultmere::package
