// The settings panel: the two sound switches, the contact page, and the buttons that lead to other features.
#pragma once

#include "core/panel.h"
#include "shell/contact_page.h"

namespace vaultmere::shell {

class SettingsPanel {
public:
    explicit SettingsPanel(core::Context& context);

    /// A settings button. The advert consent can be reviewed only once it has been asked for.
    void open(bool consentSettled);
    void hide() { settMC_.hide(); }

    /// Offers to sign in, or else to switch accounts.
    void showAccount(bool signedIn);

    stage::Clip& operator[](std::string_view path) const { return settMC_[path]; }

private:
    void showSwitches();  ///< Sets the switches from the flags.
    void switchEffects();
    void switchMusic();

    core::Context& context_;
    core::Panel settMC_;
    ContactPage contactPage_;
    stage::Scope scope_;
    std::shared_ptr<void> watch_;
};

}  // namespace vaultmere::shell
