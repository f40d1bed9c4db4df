// The card that advertises the studio's newest game while this one starts up.
#pragma once

#include "levelhost/store_link_confirm.h"
#include "services/analytics.h"

namespace vaultmere::levelhost {

class NewReleaseOverlay {
public:
    NewReleaseOverlay(core::Context& context, services::Analytics& analytics, StoreLinkConfirm& storeLink);

    void show();  ///< Not at the first launch.
    void hide() { card_.hide(); }

private:
    void openStore();  ///< Its button.

    core::Context& context_;
    services::Analytics& analytics_;
    StoreLinkConfirm& storeLink_;
    core::Panel card_;
    stage::Scope scope_;
};

}  // namespace vaultmere::levelhost
