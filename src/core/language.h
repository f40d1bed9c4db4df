// The player's language.
#pragma once

#include "core/saved.h"
#include "stage/stage.h"

namespace vaultmere::core {

class Language {
public:
    Language(SavedState& state, stage::Stage& stage);

    const std::string& name() const { return *languge_; }  ///< Such as "english".
    /// Its index as text; empty until the player first taps a language.
    const std::string& indexText() const { return *str3_; }
    int index() const;  ///< In package::languages, from 1.
    std::string locale() const;

    /// A tap in the language panel: changes the fields, but neither their keys nor any text on the screen.
    void choose(int index);
    /// Puts the chosen language into the saved-state object, and turns every text to it.
    void confirm();

private:
    void restore();
    std::string titleSpelling() const;  ///< The name again, with other spellings for the two Chinese languages.

    SavedState& state_;
    stage::Stage& stage_;
    Saved<std::string> languge_;
    Saved<std::string> str3_;
    std::shared_ptr<void> watch_;
};

}  // namespace vaultmere::core
