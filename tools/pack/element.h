// An SVG element that remembers where it was written.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/source.h"
#include "platform/geometry.h"

namespace vaultmere::pack {

struct Element {
    std::string tag;  ///< Empty for a run of characters, which `text` holds.
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    Place place;

    static Element load(const fs::path& file);

    bool has(const std::string& name) const { return attributes.contains(name); }
    std::string get(const std::string& name, const std::string& otherwise = {}) const;
    /// Removes the attribute and gives its value.
    std::string take(const std::string& name, const std::string& otherwise = {});

    float number(const std::string& word) const;
    /// The attribute as exactly so many numbers.
    std::vector<float> numbers(const std::string& name, std::size_t count) const;
    Rect rect(const std::string& name) const;
    Matrix transform() const;

    std::string openingTag() const;
    std::string markup() const;

    [[noreturn]] void refuse(const std::string& message) const { throw SourceError(place, message); }
};

}  // namespace vaultmere::pack
