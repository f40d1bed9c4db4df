// A yes-or-no popup with a "don't ask again" box.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/panel.h"

namespace vaultmere::levelhost {

void showTick(stage::Clip& checkBox, bool ticked);

class Question {
public:
    /// `dontAskKey` is the saved key of the box.
    Question(core::Context& context, std::string_view symbol, std::string dontAskKey);

    /// Runs the action after a Yes, or at once for a player who does not want to be asked.
    void ask(std::function<void()> action);
    void hide() { panel_.hide(); }
    stage::Clip& operator[](std::string_view path) const { return panel_[path]; }

private:
    void close();
    void toggleBox();

    core::Context& context_;
    core::Panel panel_;
    core::Saved<bool> dontAsk_;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
