/*
 * Sets a Room on a floor clip and passes the level host's commands and questions on to it.
 * Pausing, resuming and hint previews need a running playthrough and do nothing, or answer "none",
 * when playing() is false. Replay, highlighting and the plain queries go straight to the room.
 */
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

// Without a default case, a compiler can warn when a kind is added to the enum but not here.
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

// The room is built from *level_, so level_ must stay declared before room_: members are
// initialised in that order and destroyed in reverse.
LevelEntry::LevelEntry(core::Context& context, std::shared_ptr<const Level> level, const Standing& standing,
                       RoomEvents events)
    : level_(std::move(level)),
      clip_(makeFloor()),
      room_(std::make_unique<Room>(context, *level_, standing, std::move(events))) {
    clip_->add(room_->clip());
}

LevelEntry::~LevelEntry() {
    // This runs before the members are destroyed, so the clip leaves its parent while the room
    // still exists.
    clip_->remove();
}

void LevelEntry::pause() {
    if (playing()) room_->playthrough()->takeControlsAway();
}

void LevelEntry::resume() {
    if (!playing()) return;
    room_->playthrough()->attachInput();
    room_->playthrough()->resumeMusic();
}

void LevelEntry::resumeMusic() {
    if (playing()) room_->playthrough()->resumeMusic();
}

void LevelEntry::highlightChanged(bool on) {
    room_->setHighlight(on);
}

void LevelEntry::replay() {
    room_->replay();
}

const std::string& LevelEntry::view() const {
    return room_->view();
}

ViewKind LevelEntry::viewKind() const {
    return room_->viewKind();
}

// True also guarantees that playthrough() is not null, which the callers above and below rely on
// when they use it.
bool LevelEntry::playing() const {
    return room_->playthrough() != nullptr && viewKind() != ViewKind::Setup;
}

core::LevelSave LevelEntry::save() const {
    return room_->save();
}

HintPreview LevelEntry::wouldHint() const {
    const HintStep* step = playing() ? room_->playthrough()->nextHint() : nullptr;
    return step != nullptr ? HintPreview{nameOf(step->hint.kind), step->hint.number} : HintPreview{};
}

}  // namespace vaultmere::room
