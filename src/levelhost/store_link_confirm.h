// Asks before the player is sent to a page of the store.
#pragma once

#include <string>

#include "core/panel.h"

namespace vaultmere::levelhost {

class StoreLinkConfirm {
public:
    explicit StoreLinkConfirm(core::Context& context);

    /// Shows the question; Yes opens the link.
    void confirm(std::string link);
    void offerMakerPage() { confirm(context_.settings.text("store.makerPage")); }

    void hide() { promoyes_.hide(); }

private:
    void close();

    core::Context& context_;
    core::Panel promoyes_;
    std::string link_;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
