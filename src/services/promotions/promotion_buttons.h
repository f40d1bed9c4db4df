// The buttons that lead, through the store-link confirm, to three of the studio's games and to all of them.
#pragma once

#include "core/context.h"
#include "services/analytics.h"
#include "services/hooks.h"

namespace vaultmere::services {

class PromotionButtons {
public:
    PromotionButtons(core::Context& context, const Hooks& hooks, Analytics& analytics)
        : context_(context), hooks_(hooks), analytics_(analytics), scope_(context.stage) {}

    /// For the screen that carries the three games' buttons.
    void wire(stage::Clip& screen);
    /// A more-games button, after its click sound.
    void openMakerPage();

private:
    void offer(std::string_view linkKey) { hooks_.confirmStoreLink(context_.settings.text(linkKey)); }

    core::Context& context_;
    const Hooks& hooks_;
    Analytics& analytics_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
