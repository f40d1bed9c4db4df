// The level-complete panel. It looks after its promotion block; the shell fills and wires the rest.
#pragma once

#include "commonui/root_access.h"
#include "core/context.h"

namespace vaultmere::commonui {

class CompletePanel {
public:
    CompletePanel(core::Context& context, RootAccess& rootAccess);

    const stage::ClipPtr& clip() const { return clip_; }

    /// Shows the loaded promotion if there is one to show, and else the way to the store.
    void Pause_promo_init();

private:
    RootAccess& rootAccess_;
    stage::ClipPtr clip_;
    stage::Scope scope_;
};

}  // namespace vaultmere::commonui
