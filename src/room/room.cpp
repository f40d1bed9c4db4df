/*
 * Moves one room between its start view, a playthrough and its end view. start() opens the save
 * and builds the menu, whose taps lead to setUp(); setUp() makes the Playthrough and gives it
 * end() as its callback; replay() takes the playthrough down and calls start() again. The current
 * view is not stored as such, but worked out from ended_, playthrough_ and the view that the
 * playthrough shows.
 */
#include "room/room.h"

namespace vaultmere::room {
namespace {

constexpr stage::Duration setupLength{1};

/// The start view shows the first scene as a new game finds it, whatever the save holds.
class NewGame : public Facts {
    bool flag(const std::string& /*name*/) const override { return false; }
    int held(const std::string& /*item*/) const override { return 0; }
    int state(const std::string& /*clip*/) const override { return 1; }
};

}  // namespace

Room::Room(core::Context& context, const Level& level, const Standing& standing, RoomEvents events)
    : context_(context),
      level_(level),
      standing_(standing),
      events_(std::move(events)),
      levelNumber_(standing.level),
      savedGame_(standing.save),
      sound_(context, *level.package),
      scope_(context.stage) {
    start();
}

ViewKind Room::viewKind() const {
    // Tested first because end() keeps playthrough_, so a pointer that is not null does not prove
    // that a game is going on.
    if (ended_) return ViewKind::End;
    if (!playthrough_) return ViewKind::Start;
    return playthrough_->view() != nullptr ? playthrough_->view()->kind : ViewKind::Setup;
}

const std::string& Room::view() const {
    static const std::map<ViewKind, std::string> fixedNames{
        {ViewKind::Start, "start"}, {ViewKind::Setup, "game"}, {ViewKind::End, "end"}};
    const auto fixed = fixedNames.find(viewKind());
    // A kind that is not in the map can only have come from a view of the playthrough, so the
    // pointer is not null here.
    return fixed != fixedNames.end() ? fixed->second : playthrough_->view()->name;
}

void Room::start() {
    using SaveSign = RoomRules::SaveSign;
    const SaveSign sign = level_.rules.continueOn;
    data_.open(savedGame_, sign != SaveSign::InProgress);
    sound_.reset();

    View backdrop(level_, level_.views.at(level_.start), context_.library, false);
    backdrop.dress(NewGame{});
    clip_->removeChildren();
    clip_->add(backdrop.clip()).setInput(false);

    stage::Clip& menu = clip_->add(context_.library.make("startView"));
    menu.at("levelNumber").setValues({std::to_string(levelNumber_)});
    menu.at("levelTitle").setText(level_.title);
    // A save kept by its marker alone offers Continue whatever its saveCheck says.
    menu.at("continue_btn").setVisible(sign == SaveSign::Marker ? data_.saved() : data_.underWay());
    scope_.onTap(menu.at("play_btn"), [this] { playAfresh(); });
    scope_.onTap(menu.at("continue_btn"), [this] { setUp(); });
    scope_.onPress(menu.at("Symbol19_10"), [this] { events_.requested(Request::Leave); });
}

void Room::playAfresh() {
    // A save that holds nothing to give back is played on, as by Continue.
    if (data_.saved()) storeEmptySave();
    setUp();
}

void Room::setUp() {
    // Drops the menu's handlers, so a second tap cannot set up another playthrough before the
    // delayed step below has run.
    scope_.clear();
    sound_.play("but1");
    const Playthrough::Surroundings room{context_, level_, standing_, events_, data_, sound_, input_};
    playthrough_ = std::make_shared<Playthrough>(room, [this] { end(); });
    // The start view stays up until there is a view to show instead.
    scope_.after(setupLength, [this] {
        clip_->removeChildren();
        clip_->add(playthrough_->clip());
        playthrough_->begin();
    });
}

void Room::end() {
    playthrough_->stop();
    data_.setUnderWay(false);
    ended_ = true;
    events_.completed();
    context_.sounds.stopAll();
    storeEmptySave();
}

void Room::replay() {
    // The delayed step of setUp() uses playthrough_, so it has to be dropped before the pointer
    // becomes null.
    scope_.clear();
    if (playthrough_) playthrough_->stop();
    context_.stage.retire(std::exchange(playthrough_, nullptr));
    ended_ = false;
    storeEmptySave();
    // start() opens data_ from savedGame_, so without this line the save from before the replay
    // would come back.
    savedGame_ = data_.save();
    start();
}

void Room::setHighlight(bool on) {
    // Kept even when no game is going on, since setUp() passes standing_ to the next playthrough.
    standing_.highlighted = on;
    Playthrough* game = playthrough();
    if (game == nullptr) return;
    game->setHighlight(on);
    if (viewKind() == ViewKind::Scene) game->reenterView();
}

void Room::storeEmptySave() {
    data_.reset();
    events_.stored(data_.save());
}

}  // namespace vaultmere::room
