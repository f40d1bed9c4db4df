// A downloaded card for the new-release overlay. The game does not start it at present.
#pragma once

#include "services/hooks.h"
#include "services/promotions/release_alert.h"

namespace vaultmere::services {

class NewReleasePromotion {
public:
    NewReleasePromotion(core::Context& context, const Hooks& hooks);

    /// Puts the current slot's card into the overlay's holder, and then tells the caller the promoted game's name.
    void showCard(const stage::ClipPtr& OutMc, std::function<void(const std::string& PromoGameName)> onLoaded);

private:
    int slot() const;
    void nextSlot();
    PromotedGame showIn(stage::Clip& holder);

    core::Context& context_;
    const Hooks& hooks_;
    ReleaseAlert alert_;
    core::Saved<int> LastShownPromo_;
    stage::Scope scope_;
};

}  // namespace vaultmere::services
