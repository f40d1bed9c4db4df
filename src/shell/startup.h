// The start-up chain's own share: the studio logo, the backdrop of the later steps, and the launch round count.
#pragma once

#include "core/context.h"

namespace vaultmere::shell {

class Startup {
public:
    explicit Startup(core::Context& context);

    /// Enters the chain's first step; every feature has registered its share by now.
    void begin();

private:
    void playLogo();

    core::Context& context_;
    stage::ClipPtr studioLogo_;
    stage::ClipPtr backdrop_;
    core::Saved<int> Loadstaticcount_;  ///< Counts launches round and round; saved games carry it.
    stage::Scope scope_;
};

}  // namespace vaultmere::shell
