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
        case Hint::Kind::Back: break;
    }
    return "back";
}

}  // namespace

LevelEntry::LevelEntry(core::Context& context, std::shared_ptr<const Level> level, int WalkThrough_url_no)
    : context_(context), level_(std::move(level)), WalkThrough_url_no_(WalkThrough_url_no), clip_(makeFloor()) {}

LevelEntry::~LevelEntry() {
    clip_->remove();
}

void LevelEntry::getAccess(Host& parentContainer) {
    if (gameMc_) return gameMc_->renewSave();
    gameMc_ = std::make_unique<Room>(context_, *level_, WalkThrough_url_no_, parentContainer);
    clip_->add(gameMc_->clip());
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

void LevelEntry::updateCoins() {
    if (Playthrough* game = gameMc_->playthrough()) game->updateCoins();
}

void LevelEntry::glitterfun() {
    if (Playthrough* game = gameMc_->playthrough()) game->glitterfun();
}

void LevelEntry::reenterScene() {
    if (viewKind() == ViewKind::Scene) gameMc_->playthrough()->reenterView();
}

void LevelEntry::showHighlightLook(commonui::HighlightLook look) {
    if (Playthrough* game = gameMc_->playthrough()) game->bar().showHighlightLook(look);
}

void LevelEntry::removel() {
    if (playing()) gameMc_->playthrough()->removel();
}

void LevelEntry::attachInput() {
    if (playing()) gameMc_->playthrough()->attachInput();
}

void LevelEntry::sounseting() {
    if (playing()) gameMc_->playthrough()->sounseting();
}

void LevelEntry::replay() {
    gameMc_->replay();
}

stage::Clip* LevelEntry::mcGameCong() const {
    return gameMc_->mcGameCong() != nullptr ? gameMc_->mcGameCong()->clip().get() : nullptr;
}

void LevelEntry::Pause_promo_init() {
    if (commonui::CompletePanel* panel = gameMc_->mcGameCong()) panel->Pause_promo_init();
}

bool LevelEntry::pictureHintShown() const {
    return playing() && gameMc_->playthrough()->pictureHintShown();
}

void LevelEntry::GlowVisFalseFun() {
    if (playing()) gameMc_->playthrough()->GlowVisFalseFun();
}

HintPreview LevelEntry::wouldHint() const {
    const HintStep* step = playing() ? gameMc_->playthrough()->nextHint() : nullptr;
    return step != nullptr ? HintPreview{nameOf(step->hint.kind), step->hint.number} : HintPreview{};
}

}  // namespace vaultmere::room
