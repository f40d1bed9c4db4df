/*
 * Shows one button for each language, marks the chosen one, and passes taps on to the shared
 * language object. A tap chooses and saves but leaves the panel open; the confirm button makes the
 * choice final, hides the panel and then tells the owner.
 */
#include "shell/language_panel.h"

#include "package/languages.h"

namespace vaultmere::shell {
namespace {

constexpr int languageCount = static_cast<int>(package::languages.size());

}  // namespace

LanguagePanel::LanguagePanel(core::Context& context, std::function<void()> confirmed)
    : context_(context),
      confirmed_(std::move(confirmed)),
      languagePanel_(context, "languagePanel"),
      scope_(context.stage) {
    // The buttons are named from "l1" on while the list counts from 0, so button "l3" gets the
    // locale of entry 2. The order of the list must therefore match the order of the buttons.
    for (int index = 1; index <= languageCount; ++index) {
        // Each name is set in its own language's glyph forms and direction.
        button(index).setLocale(std::string(package::languages.at(index - 1).locale));
        scope_.onTap(button(index), [this, index] { choose(index); });
    }
    scope_.onTap(languagePanel_["Titlecontinue5"], [this] { confirm(); });
}

void LanguagePanel::show() {
    showChoice();
    languagePanel_.show();
}

stage::Clip& LanguagePanel::button(int index) const {
    return languagePanel_["l" + std::to_string(index)];
}

void LanguagePanel::showChoice() {
    const int chosen = context_.language.index();
    for (int index = 1; index <= languageCount; ++index) button(index).goTo(index == chosen ? "chosen" : "plain");
    languagePanel_.clip().setLocale(context_.language.locale());
}

void LanguagePanel::choose(int index) {
    // The choice has to be stored before `showChoice()`, which reads the index and the locale back
    // from the language object.
    context_.language.choose(index);
    showChoice();
    context_.sounds.click();
    context_.state.write();
}

void LanguagePanel::confirm() {
    context_.language.confirm();
    context_.state.write();
    context_.sounds.click();
    hide();
    confirmed_();
}

}  // namespace vaultmere::shell
