/*
 * Shows a note when a state write first fails: at once if the game has started up, otherwise when
 * the title page is entered.
 */
#include "shell/unsaved_note.h"

namespace vaultmere::shell {
namespace {

constexpr stage::Duration stay{6000};

}  // namespace

UnsavedNote::UnsavedNote(core::Context& context)
    : context_(context), note_(context.library.make("unsaved_note")), scope_(context.stage) {
    note_->setName("unsaved_note");
    note_->hide();
    context.stage.content().add(note_);
    context.state.onFirstWriteFailure([this] {
        if (context_.screens.startedUp()) tell();
    });
}

void UnsavedNote::titleEntered() {
    if (context_.state.failedToWrite()) tell();
}

void UnsavedNote::tell() {
    if (std::exchange(told_, true)) return;
    note_->show();
    note_->goTo("shown");
    const stage::Duration glide = note_->definition().glide;
    // The hide waits for the glide away to end, since hiding takes effect at once and would cut
    // the movement short.
    scope_.after(glide + stay, [this, glide] {
        note_->goTo("away");
        scope_.after(glide, [this] { note_->hide(); });
    });
}

}  // namespace vaultmere::shell
