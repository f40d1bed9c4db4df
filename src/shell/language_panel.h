// The choice of language. A tap previews it on the panel; only the confirm button changes the rest of the game.
#pragma once

#include <functional>

#include "core/panel.h"

namespace vaultmere::shell {

class LanguagePanel {
public:
    LanguagePanel(core::Context& context, std::function<void()> confirmed);

    void show();
    void hide() { languagePanel_.hide(); }

private:
    stage::Clip& button(int index) const;
    void showChoice();
    void choose(int index);
    void confirm();

    core::Context& context_;
    std::function<void()> confirmed_;
    core::Panel languagePanel_;
    stage::Scope scope_;
};

}  // namespace vaultmere::shell
