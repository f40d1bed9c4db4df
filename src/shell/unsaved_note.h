// Tells the player, once a launch, that the game cannot write its files, so that the progress shown may be lost.
#pragma once

#include "core/context.h"

namespace vaultmere::shell {

class UnsavedNote {
public:
    /// The note lies over every panel of the game, and takes no touches.
    explicit UnsavedNote(core::Context& context);
    ~UnsavedNote() { note_->remove(); }
    UnsavedNote(const UnsavedNote&) = delete;
    UnsavedNote& operator=(const UnsavedNote&) = delete;

    /// A failure during the start-up is told here, on the title page, rather than over the studio logo.
    void titleEntered();

private:
    void tell();

    core::Context& context_;
    stage::ClipPtr note_;
    bool told_ = false;
    stage::Scope scope_;
};

}  // namespace vaultmere::shell
