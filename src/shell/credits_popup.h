// Who made the game. The level select opens it.
#pragma once

#include "core/panel.h"

namespace vaultmere::shell {

class CreditsPopup {
public:
    explicit CreditsPopup(core::Context& context) : Credit_popup_(context, "Credit_popup"), scope_(context.stage) {
        scope_.onPress(Credit_popup_["closebtn"], [this] { hide(); });
    }

    void show() { Credit_popup_.show(); }
    void hide() { Credit_popup_.hide(); }

private:
    core::Panel Credit_popup_;
    stage::Scope scope_;
};

}  // namespace vaultmere::shell
