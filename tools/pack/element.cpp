/*
 * Turns an SVG file into a tree of Elements that know their file and line, gives typed access to
 * their attributes, and writes them back as markup. The tree is converted recursively into strings
 * of its own, so it outlives the parser's document. A malformed number, count or transform ends in
 * refuse, which throws a SourceError with the element's place.
 */
#include "pack/element.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

namespace vaultmere::pack {
namespace {

struct Document {
    std::string file;
    // Offsets of the newlines in ascending order, which the binary search in placeOf relies on.
    std::vector<std::ptrdiff_t> lineEnds;

    Place placeOf(std::ptrdiff_t offset) const {
        return {file,
                1 + static_cast<int>(std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin())};
    }

    Element convert(const pugi::xml_node& node) const {
        Element element{node.name(), node.value(), {}, {}, placeOf(node.offset_debug())};
        for (const auto& attribute : node.attributes()) element.attributes[attribute.name()] = attribute.value();
        for (const auto& child : node.children()) element.children.push_back(convert(child));
        return element;
    }
};

std::string escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

Matrix step(const Element& element, const std::string& name, const std::vector<float>& v) {
    const auto slope = [&] { return std::tan(v[0] * std::numbers::pi_v<float> / 180); };
    if (name == "matrix" && v.size() == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && !v.empty()) return {1, 0, 0, 1, v[0], v.size() > 1 ? v[1] : 0};
    // A single number scales both axes, because v.back() is then v[0] itself.
    if (name == "scale" && !v.empty()) return {v[0], 0, 0, v.back(), 0, 0};
    if (name == "skewX" && v.size() == 1) return {1, 0, slope(), 1, 0, 0};
    if (name == "skewY" && v.size() == 1) return {1, slope(), 0, 1, 0, 0};
    if (name == "rotate" && v.size() == 1) return Matrix::compose({}, v[0], 1, 1);
    if (name == "rotate" && v.size() == 3)
        return Matrix::compose({v[1], v[2]}, v[0], 1, 1) * Matrix{1, 0, 0, 1, -v[1], -v[2]};
    // Reached by an unknown name and also by a known one with the wrong count of numbers, such as
    // a matrix of five.
    element.refuse("bad transform '" + element.get("transform") + "'");
}

}  // namespace

Element Element::load(const fs::path& file) {
    const std::string bytes = readFile(file);
    Document document{file.string(), {}};
    for (std::ptrdiff_t i = 0; i < std::ssize(bytes); ++i) {
        if (bytes[i] == '\n') document.lineEnds.push_back(i);
    }
    pugi::xml_document xml;
    const auto parsed = xml.load_buffer(bytes.data(), bytes.size());
    if (!parsed) throw SourceError(document.placeOf(parsed.offset), parsed.description());
    return document.convert(xml.document_element());
}

std::string Element::get(const std::string& name, const std::string& otherwise) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? otherwise : found->second;
}

std::string Element::take(const std::string& name, const std::string& otherwise) {
    std::string value = get(name, otherwise);
    attributes.erase(name);
    return value;
}

float Element::number(const std::string& word) const {
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    // strtof stops at the first character it cannot use, so "12px" leaves end at 'p' and is
    // refused. An empty word leaves end at the terminator and would pass as 0 without its own
    // test.
    if (word.empty() || *end != '\0') refuse("'" + word + "' is not a number");
    return value;
}

std::vector<float> Element::numbers(const std::string& name, std::size_t count) const {
    std::vector<float> values;
    for (const auto& word : split(get(name))) values.push_back(number(word));
    if (values.size() != count) refuse(name + " needs " + std::to_string(count) + " numbers");
    return values;
}

Rect Element::rect(const std::string& name) const {
    const auto v = numbers(name, 4);
    return {v[0], v[1], v[2], v[3]};
}

Matrix Element::transform() const {
    Matrix matrix;
    // Cutting at ")" leaves pieces such as "translate(5 6", which the second split turns into a
    // name and its numbers. A piece of mere separators has no words and is skipped.
    for (const auto& call : split(get("transform"), ")")) {
        const auto words = split(call, "( ,\t\n");
        if (words.empty()) continue;
        std::vector<float> values;
        for (std::size_t i = 1; i < words.size(); ++i) values.push_back(number(words[i]));
        // Multiplies on the right in written order, since SVG lets a later transform act inside
        // the earlier ones.
        matrix = matrix * step(*this, words[0], values);
    }
    return matrix;
}

std::string Element::openingTag() const {
    std::string out = "<" + tag;
    for (const auto& attribute : attributes) {
        // The data- attributes steer the expansion of templates and stay out of the markup.
        if (!attribute.first.starts_with("data-"))
            out += " " + attribute.first + "=\"" + escape(attribute.second) + "\"";
    }
    return out + ">";
}

std::string Element::markup() const {
    if (tag.empty()) return escape(text);
    std::string out = openingTag();
    for (const Element& child : children) out += child.markup();
    return out + "</" + tag + ">";
}

}  // namespace vaultmere::pack
