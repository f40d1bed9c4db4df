// Every advert is a house card with a countdown. The settings say whether it loads and shows.
#pragma once

#include "desktop/standins/surroundings.h"
#include "platform/adverts.h"

namespace vaultmere::desktop {

class HouseAdverts final : public platform::Adverts {
public:
    HouseAdverts(const Surroundings& around, platform::LifeCycle& lifeCycle) : around_(around), lifeCycle_(lifeCycle) {}

    void setUp(const std::string& /*applicationId*/) override {}
    void initialise() override;
    std::unique_ptr<platform::AdvertUnit> makeUnit(platform::AdvertKind kind, const std::string& unitId,
                                                   platform::AdvertEvents events) override;

private:
    class Unit;

    const Surroundings& around_;
    platform::LifeCycle& lifeCycle_;
    std::weak_ptr<stage::Clip> showing_;  ///< There is room for one card at a time.
};

}  // namespace vaultmere::desktop
