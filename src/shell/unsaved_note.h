// Tells the player, once a launch, that the game cannot write its files, so that the progress shown may be lost.
#pragma once

#include "core/panel.h"

namespace vaultmere::shell {

class UnsavedNote {
public:
    explicit UnsavedNote(core::Context& context);

    /// A failure during the start-up is told here, on the title page, rather than over the studio logo.
    void titleEntered();

private:
    void tell();

    core::Context& context_;
    core::Panel unsaved_note_;
    bool told_ = false;
    stage::Scope scope_;
};

}  // namespace vaultmere::shell
