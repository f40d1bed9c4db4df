// Lays out every text field of every built package in every language.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "desktop/files.h"
#include "desktop/typesetter.h"
#include "package/languages.h"
#include "package/package.h"

namespace vaultmere::shell {
namespace {

/// A text may shrink to this size, or to the size it was given if that is smaller.
constexpr float legibleSize = 13;

// Holds copies, as everyField closes each package before the test reads its fields.
struct PlacedField {
    std::string place;
    stage::TextField field;
    std::vector<stage::TextField> partners;  ///< Shown beside it at one scale.
};

// The four-iterator form of std::equal also compares the lengths. Ranges are matched in order and
// as written, so {1,1},{2,2} differs from {1,2} although both cover states 1 and 2.
bool sameStates(const std::vector<stage::StateRange>& one, const std::vector<stage::StateRange>& other) {
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](const auto& a, const auto& b) { return a.first == b.first && a.last == b.last; });
}

// Takes the texts among the clip's children first, then descends into each child. The place is
// handed down unchanged, so a deeply nested field is still reported under the symbol that holds
// it.
void collect(const stage::Definition& clip, const std::string& place, std::vector<PlacedField>& fields) {
    for (const auto& child : clip.children) {
        if (!child->text) continue;
        // This reference is good only until the vector grows again, which is why the recursion
        // waits for a loop of its own below.
        PlacedField& placed = fields.emplace_back(PlacedField{place, *child->text, {}});
        for (const auto& other : clip.children) {
            if (other != child && other->text && other->text->sharesScaleWith(*child->text) &&
                sameStates(other->presence, child->presence)) {
                placed.partners.push_back(*other->text);
            }
        }
    }
    for (const auto& child : clip.children) collect(*child, place, fields);
}

std::vector<PlacedField> everyField() {
    std::vector<PlacedField> fields;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(desktop::bundleFolder())) {
        if (entry.path().extension() != package::extension) continue;
        const auto opened = package::Package::open(desktop::readFile(entry.path()).value());
        // Stops the run instead of skipping the package, whose texts would otherwise count as
        // passed without being laid out.
        if (!opened) throw std::runtime_error(entry.path().string() + ": " + opened.reason());
        for (const std::string& name : (*opened)->symbolNames()) {
            collect(*(*opened)->symbol(name), entry.path().stem().string() + "/" + name, fields);
        }
    }
    return fields;
}

class Texts : public testing::TestWithParam<package::Language> {};

TEST_P(Texts, HaveTheirGlyphsAndFitTheirBoxesLegibly) {
    const std::string locale(GetParam().locale);
    const std::vector<PlacedField> fields = everyField();
    // Without this, a bundle folder that holds no packages would pass.
    ASSERT_FALSE(fields.empty());

    desktop::Typesetter typesetter;
    // A set, since a clip used several times within one symbol gives the same message each time.
    std::set<std::string> faults;
    for (const PlacedField& placed : fields) {
        const stage::TextField& field = placed.field;
        const std::string& text = field.text.in(locale);
        if (text.empty()) continue;
        platform::TextBlock block{text, locale, field.style, field.box};
        for (const stage::TextField& partner : placed.partners) {
            if (!partner.text.in(locale).empty())
                block.partners.push_back({partner.text.in(locale), locale, partner.style, partner.box});
        }
        const desktop::TextFit fit = typesetter.fit(block);
        const auto fault = [&](const std::string& what) {
            faults.insert(fmt::format("{}: \"{}\" ({}) {}", placed.place, text, field.text.in("en"), what));
        };
        if (fit.missingGlyphs > 0) fault("lacks glyphs");
        // A field styled at 26 may shrink to 13, while one styled at 10 may not shrink at all,
        // because the limit is the smaller of the two sizes.
        if (!fit.fits) {
            fault("does not fit");
        } else if (fit.size < std::min(legibleSize, field.style.size)) {
            fault(fmt::format("shrinks to {}", fit.size));
        }
        if (fit.tail > 0 && fit.tail < desktop::TextFit::shortestTail) {
            fault(fmt::format("leaves {} characters alone on its last line", fit.tail));
        }
    }
    // Reported only now and without stopping, so one run names every fault of the language.
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// GoogleTest takes only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Languages, Texts, testing::ValuesIn(package::languages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vaultmere::shell
