/*
 * Opens a dialog by tweening its card from a smaller, fainter pose to rest, and runs fly clips
 * that report when they land.
 */
#include "core/dialog.h"

namespace vaultmere::core {
namespace {

constexpr std::chrono::milliseconds opening{160};
constexpr stage::Pose folded{.scaleX = .9F, .scaleY = .9F, .opacity = .4F};

}  // namespace

void Dialog::show() {
    if (!visible()) {
        stage::Clip& card = (*this)["card"];
        // Rest comes from the definition, not the current pose, so reopening during a tween cannot
        // shift where the card ends.
        const stage::Pose rest = card.definition().pose;
        card.setPose(rest.offsetBy(folded));
        scope_.tween(card, rest, opening);
    }
    Panel::show();
}

void fly(stage::Scope& scope, stage::Clip& clip, std::function<void()> landed) {
    scope.onState(clip, clip.lastState(), [&clip, landed = std::move(landed)] {
        clip.jumpTo(1);
        landed();
    });
    clip.play(2);
}

}  // namespace vaultmere::core
