// The start-up chain: the studio logo, then seven steps with fixed waits between them, then the title page.
#pragma once

#include <functional>

#include "core/context.h"

namespace vaultmere::shell {

class Startup {
public:
    /// `runStep` does the work of a step. No step waits for what it has started.
    Startup(core::Context& context, std::function<void(core::Screen step)> runStep);

    void begin() { context_.screens.goTo(core::Screen::Logo); }

private:
    void playLogo();

    core::Context& context_;
    std::function<void(core::Screen)> runStep_;
    stage::ClipPtr Kestrow_;            ///< The studio logo.
    core::Saved<int> Loadstaticcount_;  ///< Counts launches round and round; saved games carry it.
    stage::Scope scope_;
};

}  // namespace vaultmere::shell
