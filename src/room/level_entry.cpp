#include "room/level_entry.h"

#include "room/room.h"

namespace vaultmere::room {
namespace {

/// Takes the touches that miss the room, or pass through it while its input is off, so that none reaches the page
/// beneath.
stage::ClipPtr makeFloor() {
    auto floor = std::make_shared<stage::Definition>();
    floor->className = "LevelEntry";
    floor->area = designArea;
    floor->touchable = true;
    return stage::Clip::make(std::move(floor));
}

std::string_view nameOf(Hint::Kind kind) {
    switch (kind) {
        case Hint::Kind::Item: return "item";
        case Hint::Kind::Glow: return "glow";
        case Hint::Kind::Hand: return "hand";
        case Hint::Kind::Picture: return "picture";
        case Hint::Kind::Move: return "move";
        case Hint::Kind::Back: break;
    }
    return "back";
}

}  // namespace

LevelEntry::LevelEntry(core::Context& context, std::shared_ptr<const Level> level)
    : context_(context), level_(std::move(level)), clip_(makeFloor()) {}

LevelEntry::~LevelEntry() {
    clip_->remove();
}

void LevelEntry::attach(Host& host) {
    if (gameMc_) return gameMc_->renewSave();
    gameMc_ = std::make_unique<Room>(context_, *level_, host);
    clip_->add(gameMc_->clip());
}

int LevelEntry::number() const {
    return gameMc_->levelNumber();
}

const std::string& LevelEntry::view() const {
    return gameMc_->view();
}

ViewKind LevelEntry::viewKind() const {
    return gameMc_->viewKind();
}

bool LevelEntry::playing() const {
    return gameMc_->playthrough() != nullptr && viewKind() != ViewKind::Setup;
}

core::LevelSave LevelEntry::save() const {
    return gameMc_->save();
}

void LevelEntry::showCoins() {
    if (Playthrough* game = gameMc_->playthrough()) game->showCoins();
}

void LevelEntry::highlightSwitched() {
    Playthrough* game = gameMc_->playthrough();
    if (game == nullptr) return;
    game->takeHighlight();
    if (viewKind() == ViewKind::Scene) game->reenterView();
}

void LevelEntry::takeControlsAway() {
    if (playing()) gameMc_->playthrough()->takeControlsAway();
}

void LevelEntry::giveControlsBack() {
    if (playing()) gameMc_->playthrough()->attachInput();
}

void LevelEntry::resumeMusic() {
    if (playing()) gameMc_->playthrough()->resumeMusic();
}

void LevelEntry::replay() {
    gameMc_->replay();
}

bool LevelEntry::pictureHintShown() const {
    return playing() && gameMc_->playthrough()->pictureHintShown();
}

void LevelEntry::clearHints() {
    if (playing()) gameMc_->playthrough()->clearHints();
}

HintPreview LevelEntry::wouldHint() const {
    const HintStep* step = playing() ? gameMc_->playthrough()->nextHint() : nullptr;
    return step != nullptr ? HintPreview{nameOf(step->hint.kind), step->hint.number} : HintPreview{};
}

}  // namespace vaultmere::room
