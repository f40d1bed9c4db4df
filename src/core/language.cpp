/*
 * Keeps the chosen language as a name and derives the index, locale and title spelling from it. A
 * choice is made in two steps: choose changes the held values, and confirm stores them and
 * switches the stage's locale. The constructor and each restore of the state run the same repair,
 * which brings the other values back in line with the name.
 */
#include "core/language.h"

#include "package/languages.h"

namespace vaultmere::core {

using package::languages;

Language::Language(SavedState& state, stage::Stage& stage)
    : state_(state),
      stage_(stage),
      languge_(state, "languge", std::string(languages.front().name)),
      str3_(state, "str3"),
      watch_(state.onRestore([this] { restore(); })) {
    restore();
}

int Language::index() const {
    const auto* found = std::find_if(languages.begin(), languages.end(),
                                     [this](const package::Language& language) { return language.name == *languge_; });
    // Counts from 1. An unknown name gives 1, the first language, so the lookups by index() - 1
    // stay in range.
    return found == languages.end() ? 1 : static_cast<int>(found - languages.begin()) + 1;
}

std::string Language::locale() const {
    return std::string(languages.at(index() - 1).locale);
}

void Language::choose(int index) {
    // The index must run from 1 to the number of languages; at() throws for others before anything
    // has changed.
    languge_.hold(std::string(languages.at(index - 1).name));
    str3_.hold(std::to_string(index));
    state_.put("l_str", index);
    state_.put("dummyLang", titleSpelling());
}

void Language::confirm() {
    languge_.store();
    str3_.store();
    stage_.setLocale(locale());
}

// The name decides: a language that was tapped but never confirmed, or a damaged key, leaves no trace.
void Language::restore() {
    languge_.hold(std::string(languages.at(index() - 1).name));
    // Empty text means no language was tapped yet, and it survives only with the first language:
    // with the third, empty text becomes "3".
    if (!str3_->empty() || index() != 1) str3_.hold(std::to_string(index()));
    if (state_.restorable("dummyLang") != nullptr) state_.put("dummyLang", titleSpelling());
    stage_.setLocale(locale());
}

std::string Language::titleSpelling() const {
    if (*languge_ == "Chinesesimplified") return "chineses";
    if (*languge_ == "Chinesetraditional") return "chineseT";
    return *languge_;
}

}  // namespace vaultmere::core
