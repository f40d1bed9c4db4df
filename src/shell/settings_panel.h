// The settings panel: the two sound switches, the contact page, and the buttons that lead to other features.
#pragma once

#include "core/panel.h"
#include "shell/contact_page.h"

namespace vaultmere::shell {

class SettingsPanel {
public:
    explicit SettingsPanel(core::Context& context);

    /// A settings button. The advert consent can be reviewed only once it has been asked for.
    void settingmcfun(bool consent_showed);
    void hide() { settMC_.hide(); }

    /// Offers to sign in, or else to switch accounts.
    void setoverridefun(bool signedIn);

    stage::Clip& operator[](std::string_view path) const { return settMC_[path]; }

private:
    void sonundfun();  ///< Sets the switches from the flags.
    void effectfun();  ///< The effects switch.
    void bgsfun();     ///< The music switch.

    core::Context& context_;
    core::Panel settMC_;
    ContactPage contactPage_;
    stage::Scope scope_;
    std::shared_ptr<void> watch_;
};

}  // namespace vaultmere::shell
