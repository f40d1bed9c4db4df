// The life of a room: the start view, a playthrough, the end view, and round again on a replay.
#pragma once

#include "room/playthrough.h"

namespace vaultmere::room {

class Room {
public:
    /// Opens the start view.
    Room(core::Context& context, const Level& level, Host& host);

    const stage::ClipPtr& clip() const { return clip_; }
    int levelNumber() const { return levelNumber_; }
    const std::string& view() const;
    ViewKind viewKind() const;
    const core::LevelSave& save() const { return data_.save(); }

    /// Null at the start view and the end view.
    Playthrough* playthrough() const { return completePanel_ ? nullptr : playthrough_.get(); }

    /// Takes the host's save object of the level, for the next start view to decide on.
    void renewSave() { bbj_ = host_.save(); }
    void replay();

private:
    void start();
    void playAfresh();
    void setUp();
    void end();
    void storeEmptySave();  ///< Stores an empty save object in place of the current one.

    core::Context& context_;
    const Level& level_;
    Host& host_;
    int levelNumber_;

    stage::ClipPtr clip_ = stage::Clip::group("gameMc");
    core::LevelSave bbj_;
    Data data_;
    RoomSound sound_;
    InputSwitch input_{clip_};
    std::shared_ptr<Playthrough> playthrough_;
    stage::ClipPtr completePanel_;  ///< mcGameCong, at the end view only.
    stage::Scope scope_;
};

}  // namespace vaultmere::room
