// Invites the player to the studio's social pages after every seventh level, until all three have been opened.
#pragma once

#include "core/panel.h"

namespace vaultmere::services {

class SocialPopup {
public:
    explicit SocialPopup(core::Context& context);

    void levelCompleted(int level);
    void hide() { socialPopUps_.hide(); }

private:
    void wire(std::string_view button, std::string linkKey, core::Saved<bool>* opened);

    core::Context& context_;
    core::Panel socialPopUps_;
    core::Saved<bool> socA_;
    core::Saved<bool> socB_;
    core::Saved<bool> socC_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
