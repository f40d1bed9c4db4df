// An installation whose title page comes up with nothing over it.
#pragma once

#include "support/game.h"

namespace vaultmere::test {

inline constexpr const char* stateFile = "vaultmere3.conf";

struct ReturningPlayer : Game {
    explicit ReturningPlayer(const Json::object_t& keys = {}) {
        Json state{{"tcoin", 50}, {"Begpop_var", true}, {"dummyvar24", true}, {"gift_Timer_checked", false}};
        state.update(Json(keys));
        write(stateFile, state.dump());
    }
};

}  // namespace vaultmere::test
