// No store installed this game, so the settings give the `referrer` of an invite link, as it stands in the link.
#pragma once

#include "desktop/standins/surroundings.h"
#include "platform/referrals.h"
#include "stage/scope.h"

namespace vaultmere::desktop {

class ConfiguredReferrer final : public platform::InstallReferrer {
public:
    explicit ConfiguredReferrer(const Surroundings& around) : around_(around), scope_(around.stage) {}

    void query(std::function<void(Result<std::string>)> answer) override;

private:
    const Surroundings& around_;
    stage::Scope scope_;
};

}  // namespace vaultmere::desktop
