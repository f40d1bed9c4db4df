/*
 * Keeps definitions by id, writes out templates and repeats, and collects the definitions that
 * finished elements refer to. The shared folders are indexed first; adopt then adds a symbol's own
 * definitions, expands the rest and indexes the ids in the result. definitionsFor comes after
 * that, since it looks its references up in the same index. expand handles repeats and calls
 * expandOnce for one copy, which calls expand again for the children.
 */
#include "pack/kit.h"

#include <set>

namespace vaultmere::pack {
namespace {

// Bounds the nesting of elements and templates together, so that a template that uses itself ends
// in an error and not in a stack overflow.
constexpr int deepestElement = 200;

struct References {
    std::vector<std::pair<std::string, Place>> wanted;
    std::set<std::string> present;

    void scan(const Element& element) {
        constexpr std::string_view url = "url(#";
        for (const auto& attribute : element.attributes) {
            const std::string& value = attribute.second;
            if (attribute.first == "id") present.insert(value);
            if (attribute.first == "href" && value.starts_with('#'))
                wanted.emplace_back(value.substr(1), element.place);
            // One value may hold several references, so the search resumes after each: "url(#a)
            // url(#b)" yields a and b.
            for (auto at = value.find(url); at != std::string::npos; at = value.find(url, at)) {
                at += url.size();
                wanted.emplace_back(value.substr(at, value.find(')', at) - at), element.place);
            }
        }
        for (const Element& child : element.children) scan(child);
    }
};

std::vector<std::string> rounds(const Element& element, const std::string& list) {
    const auto dots = list.find("..");
    if (dots == std::string::npos) return split(list, " \t\n");
    std::vector<std::string> numbers;
    const auto last = static_cast<int>(element.number(trim(list.substr(dots + 2))));
    // Both ends are included: "1..3" gives 1, 2 and 3, while "3..1" gives no rounds.
    for (auto n = static_cast<int>(element.number(trim(list.substr(0, dots)))); n <= last; ++n) {
        numbers.push_back(std::to_string(n));
    }
    return numbers;
}

bool hasData(const Element& element) {
    // The map is sorted, so if there are data- attributes, the first key not below "data-" is one
    // of them.
    const auto first = element.attributes.lower_bound("data-");
    return first != element.attributes.end() && first->first.starts_with("data-");
}

}  // namespace

void Kit::addFolder(const fs::path& folder) {
    for (const auto& file : filesIn(folder, ".svg")) {
        for (const Element& defs : Element::load(file).children) {
            for (const Element& definition : defs.children)
                index(definition, std::make_shared<Element>(definition), true);
        }
    }
}

Element Kit::adopt(Element symbol) {
    std::erase_if(symbol.children, [this](const Element& child) {
        if (child.tag != "defs") return false;
        // Here an id may already exist, and the symbol's definition then replaces the kit's.
        for (const Element& definition : child.children)
            index(definition, std::make_shared<Element>(definition), false);
        return true;
    });
    // Must follow the indexing above, because the body may use templates from the symbol's own
    // definitions.
    Element body = expandOnce(symbol, {}, 0);
    indexBody(body);
    return body;
}

void Kit::index(const Element& element, const std::shared_ptr<const Element>& definition, bool mustBeNew) {
    if (element.has("id")) {
        // An inner id maps to the whole outer definition, so a reference to it brings in
        // everything around it.
        const bool isNew = byId_.insert_or_assign(element.get("id"), definition).second;
        if (mustBeNew && !isNew) element.refuse("another kit already has the id '" + element.get("id") + "'");
    }
    // Ids inside a template exist only once it is expanded, so they are not indexed.
    if (element.tag == "template") return;
    for (const Element& child : element.children) index(child, definition, mustBeNew);
}

// An id among the art itself may be wanted by another sprite than the one that holds it.
void Kit::indexBody(const Element& element) {
    if (element.has("id")) byId_[element.get("id")] = std::make_shared<const Element>(element);
    for (const Element& child : element.children) indexBody(child);
}

void Kit::expand(const Element& element, const Parameters& parameters, std::vector<Element>& out, int depth) const {
    if (depth > deepestElement) element.refuse("a template uses itself");
    if (element.tag == "template") return;
    if (!element.has("data-for")) return out.push_back(expandOnce(element, parameters, depth));

    const std::string loop = substitute(element.get("data-for"), parameters, element.place);
    constexpr std::string_view in = " in ";
    const auto middle = loop.find(in);
    if (middle == std::string::npos) element.refuse("data-for reads 'NAME in LIST'");
    // A copy keeps the loop's name and index from leaking to siblings. With "x in a b", x is a at
    // index 0 and b at index 1.
    Parameters inner = parameters;
    int round = 0;
    for (const auto& word : rounds(element, loop.substr(middle + in.size()))) {
        inner[trim(loop.substr(0, middle))] = word;
        inner["index"] = std::to_string(round++);
        // Calls expandOnce because the element still carries data-for, and expand would start the
        // loop again.
        out.push_back(expandOnce(element, inner, depth));
    }
}

Element Kit::expandOnce(const Element& element, const Parameters& parameters, int depth) const {
    Element out{element.tag, substitute(element.text, parameters, element.place), {}, {}, element.place};
    for (const auto& attribute : element.attributes) {
        if (attribute.first == "data-for") continue;
        out.attributes[attribute.first] = substitute(attribute.second, parameters, element.place);
    }
    for (const Element& child : element.children) expand(child, parameters, out.children, depth + 1);
    if (out.tag != "use") return out;

    const std::string target = out.get("href");
    const auto found = byId_.find(target.substr(target.starts_with('#') ? 1 : 0));
    const bool isTemplate = found != byId_.end() && found->second->tag == "template";
    const bool isInstance = target.ends_with(".svg");
    // A plain use of an ordinary definition stays as it is for the SVG renderer to resolve.
    if (!isTemplate && !isInstance && !hasData(out)) return out;

    const std::string x = out.take("x", "0");
    // SVG applies x and y inside the transform, so they go last: scale(2) with x 5 becomes
    // scale(2) translate(5 0).
    out.attributes["transform"] += " translate(" + x + " " + out.take("y", "0") + ")";
    if (isInstance) return out;
    out.tag = "g";
    out.attributes.erase("href");
    if (!isTemplate) {
        // The group keeps the data- attributes and the transform, and a bare use inside it draws
        // the target.
        out.children = {Element{"use", {}, {{"href", target}}, {}, out.place}};
        return out;
    }
    Parameters arguments;
    for (const auto& declared : found->second->attributes) {
        constexpr std::string_view data = "data-";
        if (!declared.first.starts_with(data)) continue;
        // Only declared parameters reach the template, with the declared value as default; the
        // caller's own are not visible there. Taking them leaves the other attributes on the
        // group.
        arguments[declared.first.substr(data.size())] = out.take(declared.first, declared.second);
    }
    for (const Element& child : found->second->children) expand(child, arguments, out.children, depth + 1);
    return out;
}

std::string Kit::definitionsFor(const std::vector<const Element*>& elements) {
    References references;
    for (const Element* element : elements) references.scan(*element);

    std::string markup;
    // Goes by index because scan appends to wanted during the loop, which could invalidate
    // iterators. The pair is copied below for the same reason.
    for (std::size_t i = 0; i < references.wanted.size(); ++i) {
        const auto [id, place] = references.wanted[i];
        if (references.present.contains(id)) continue;
        const auto found = byId_.find(id);
        if (found == byId_.end()) throw SourceError(place, "nothing has the id '" + id + "'");
        auto& expanded = expanded_[found->second.get()];
        if (expanded.empty()) expand(*found->second, {}, expanded, 0);
        // Together with the ids that scan finds in the definition, this keeps later references
        // from writing it again.
        references.present.insert(id);
        for (const Element& definition : expanded) {
            references.scan(definition);
            markup += definition.markup();
        }
    }
    return markup;
}

}  // namespace vaultmere::pack
