#include "shell/unsaved_note.h"

namespace vaultmere::shell {
namespace {

constexpr stage::Duration stay{6000};

}  // namespace

UnsavedNote::UnsavedNote(core::Context& context)
    : context_(context), unsaved_note_(context, "unsaved_note"), scope_(context.stage) {
    context.state.onFirstWriteFailure([this] {
        if (context_.screens.startedUp()) tell();
    });
}

void UnsavedNote::titleEntered() {
    if (context_.state.failedToWrite()) tell();
}

void UnsavedNote::tell() {
    if (std::exchange(told_, true)) return;
    stage::Clip& note = unsaved_note_.clip();
    unsaved_note_.show();
    note.goTo("shown");
    scope_.after(note.definition().glide + stay, [this, &note] {
        note.goTo("away");
        scope_.after(note.definition().glide, [this] { unsaved_note_.hide(); });
    });
}

}  // namespace vaultmere::shell
