// A store may decline to show its review prompt without saying so. This one always does, and logs the request.
#pragma once

#include "desktop/standins/surroundings.h"

namespace vaultmere::desktop {

class LoggedRating final : public platform::Rating {
public:
    explicit LoggedRating(const Surroundings& around) : around_(around) {}

    void init(const std::string& storeId) override { storeId_ = storeId; }
    bool supported() const override { return around_.settings.flag("standins.rating.supported"); }

    void requestReview() override {
        around_.events.report("review", {{"storeId", storeId_}});
        around_.log.write("a store would now ask for a review of " + storeId_);
    }

private:
    const Surroundings& around_;
    std::string storeId_;
};

}  // namespace vaultmere::desktop
