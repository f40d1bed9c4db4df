/*
 * Shows hints with three reused pointer clips, two glows and a hand, and solutions in a separate
 * picture panel. Each new pointer hint begins with clear, which takes the previous one away. While
 * the hand slides, handMoving_ is set, and the callback at the end of the slide resets it.
 */
#include "room/hint_display.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration handMove{900};

const char* overlayName(Hint::Kind kind) {
    switch (kind) {
        case Hint::Kind::Glow: return "BGHintpath_mc";
        case Hint::Kind::Hand: return "FreeZoomHintpath_mc";
        case Hint::Kind::Back: return "DownHintpath_mc";
        default: return "InvenHintpath_mc";
    }
}

}  // namespace

// scope_ is the last member and so is destroyed first, while the clips that its callbacks use
// still exist.
HintDisplay::HintDisplay(core::Context& context, RoomSound& sound)
    : sound_(sound),
      hintGlow_(context.library.make("MHintani_mc")),
      slotGlow_(context.library.make("MHintani_mc1")),
      hand_(context.library.make("Hand_Mc")),
      mcHintContainer_(context.library.make("mcHintContainer")),
      scope_(context.stage) {
    overlays_->setInput(false);
    mcHintContainer_->setName("mcHintContainer");
    mcHintContainer_->hide();
    scope_.onPress(mcHintContainer_->at("btnclose"), [this] {
        mcHintContainer_->hide();
        sound_.play("close");
    });
}

stage::Clip& HintDisplay::place(Hint::Kind kind, const stage::ClipPtr& pointer, Point where) {
    // Not found after a clear, which empties overlays_; the overlay is then made anew under the
    // same name.
    stage::Clip* overlay = overlays_->find(overlayName(kind));
    if (overlay == nullptr) overlay = &overlays_->add(stage::Clip::group(overlayName(kind)));
    overlay->add(pointer).moveToStage(where);
    return *pointer;
}

void HintDisplay::glow(Hint::Kind kind, Point where) {
    clear();
    place(kind, hintGlow_, where);
    sound_.play("glSound", Switch::Shell);
}

void HintDisplay::glowOnPageButton(stage::Clip& button) {
    clear();
    place(Hint::Kind::Item, slotGlow_, button.bounds().centre());
    sound_.play("glSound", Switch::Shell);
}

void HintDisplay::pointFrom(stage::Clip& slot, const stage::Clip* use) {
    clear();
    const Point start = slot.bounds().centre();
    slot.at("mj").add(slotGlow_).moveToStage(start);
    if (use == nullptr) return;

    // The ring stays on the place of use after the hand has gone.
    const Point goal = use->bounds().centre();
    place(Hint::Kind::Item, hintGlow_, goal);
    sound_.play("glSound1", Switch::Shell);
    handMoving_ = true;
    const auto arrive = [this] {
        handMoving_ = false;
        // Asked before the hand is removed below. If clear took the hand away during the slide,
        // slotGlow_ may already mark another hint and has to stay.
        const bool stillThisHint = hand_->parent() != nullptr;
        if (stillThisHint) slotGlow_->remove();
        hand_->remove();
    };
    scope_.slide(place(Hint::Kind::Item, hand_, start), goal, handMove, arrive, stage::Ease::Both);
}

void HintDisplay::showPicture(stage::ClipPtr picture) {
    stage::Clip& frame = mcHintContainer_->at("picture");
    // Measured before the frame is emptied, so that the new picture starts at the top left corner
    // of the old content.
    const Rect area = frame.bounds();
    frame.removeChildren();
    frame.add(std::move(picture)).moveToStage({area.x, area.y});
    mcHintContainer_->show();
}

void HintDisplay::clear() {
    // Removed one by one, since slotGlow_ may hang in an inventory slot, which emptying overlays_
    // does not reach.
    for (const auto& pointer : {hintGlow_, slotGlow_, hand_}) pointer->remove();
    overlays_->removeChildren();
}

}  // namespace vaultmere::room
