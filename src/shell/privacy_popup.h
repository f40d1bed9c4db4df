// Two pages on a sliding strip that say what the game sends, and where.
#pragma once

#include "core/panel.h"

namespace vaultmere::shell {

class PrivacyPopup {
public:
    explicit PrivacyPopup(core::Context& context);

    /// Always opens on the first page.
    void show();
    void hide() { privacy_.hide(); }

private:
    /// Neither arrow shows while the strip moves.
    void turn(stage::Clip& pressed, const stage::Pose& page, stage::Clip& wayBack);

    core::Panel privacy_;
    stage::Clip& strip_;
    stage::Clip& nxt_;
    stage::Clip& prev_;
    stage::Pose firstPage_;
    stage::Scope scope_;
    stage::Scope slide_;
};

}  // namespace vaultmere::shell
