// Lays out every text field of every built package in every language.
#include <fmt/format.h>
#include <gtest/gtest.h>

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

struct PlacedField {
    std::string place;
    stage::TextField field;
};

void collect(const stage::Definition& clip, const std::string& place, std::vector<PlacedField>& fields) {
    if (clip.text) fields.push_back({place, *clip.text});
    for (const auto& child : clip.children) collect(*child, place, fields);
}

std::vector<PlacedField> everyField() {
    std::vector<PlacedField> fields;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(desktop::bundleFolder())) {
        if (entry.path().extension() != package::extension) continue;
        const auto opened = package::Package::open(desktop::readFile(entry.path()).value());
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
    ASSERT_FALSE(fields.empty());

    desktop::Typesetter typesetter;
    std::set<std::string> faults;
    for (const PlacedField& placed : fields) {
        const stage::TextField& field = placed.field;
        const std::string& text = field.text.in(locale);
        if (text.empty()) continue;
        const desktop::TextFit fit = typesetter.fit({text, locale, field.style, field.box});
        const auto fault = [&](const std::string& what) {
            faults.insert(fmt::format("{}: \"{}\" ({}) {}", placed.place, text, field.text.in("en"), what));
        };
        if (fit.missingGlyphs > 0) fault("lacks glyphs");
        if (!fit.fits) {
            fault("does not fit");
        } else if (fit.size < std::min(legibleSize, field.style.size)) {
            fault(fmt::format("shrinks to {}", fit.size));
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, Texts, testing::ValuesIn(package::languages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vaultmere::shell
