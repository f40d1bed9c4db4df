// The advert that greets a returning player.
#pragma once

#include <memory>

#include "core/context.h"
#include "platform/adverts.h"
#include "services/analytics.h"

namespace vaultmere::economy {

class AppOpenAdvert {
public:
    AppOpenAdvert(core::Context& context, services::Analytics& analytics) : context_(context), analytics_(analytics) {}

    void setUp();
    /// Shows the advert if one is loaded, but never in the first launch; otherwise only asks for one.
    void showIfLoaded();

private:
    core::Context& context_;
    services::Analytics& analytics_;
    std::unique_ptr<platform::AdvertUnit> appOpenAd_;
    bool firstLoadHadItsTurn_ = false;  ///< The run's first load has had its chance to show.
};

}  // namespace vaultmere::economy
