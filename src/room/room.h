// The life of a room: the start view, a playthrough, the end view, and round again on a replay.
#pragma once

#include "room/playthrough.h"

namespace vaultmere::room {

class Room {
public:
    /// Opens the start view.
    Room(core::Context& context, const Level& level, const Standing& standing, RoomEvents events);

    const stage::ClipPtr& clip() const { return clip_; }
    int levelNumber() const { return levelNumber_; }
    const std::string& view() const;
    ViewKind viewKind() const;
    const core::LevelSave& save() const { return data_.save(); }

    /// Null at the start view and the end view.
    Playthrough* playthrough() const { return ended_ ? nullptr : playthrough_.get(); }

    void setHighlight(bool on);
    void replay();

private:
    void start();
    void playAfresh();
    void setUp();
    void end();
    void storeEmptySave();  ///< Stores an empty save object in place of the current one.

    core::Context& context_;
    const Level& level_;
    Standing standing_;
    RoomEvents events_;
    int levelNumber_;

    stage::ClipPtr clip_ = stage::Clip::group("gameMc");
    core::LevelSave savedGame_;  ///< What the start view decides on.
    Data data_;
    RoomSound sound_;
    InputSwitch input_{clip_};
    std::shared_ptr<Playthrough> playthrough_;
    bool ended_ = false;  ///< At the end view, under the level-complete panel.
    stage::Scope scope_;
};

}  // namespace vaultmere::room
