// The life of a room: the start view, a playthrough, the end view, and round again on a replay.
#pragma once

#include "commonui/complete_panel.h"
#include "room/playthrough.h"

namespace vaultmere::room {

class Room {
public:
    /// Opens the start view.
    Room(core::Context& context, const Level& level, int levelNumber, Host& host);

    const stage::ClipPtr& clip() const { return clip_; }
    const std::string& view() const;
    ViewKind viewKind() const;
    const core::LevelSave& save() const { return data_.save(); }

    /// Null at the start view and the end view.
    Playthrough* playthrough() const { return mcGameCong_ ? nullptr : playthrough_.get(); }
    /// Null but at the end view.
    commonui::CompletePanel* mcGameCong() const { return mcGameCong_.get(); }

    /// Takes the shell's save object of the level, for the next start view to decide on.
    void renewSave() { bbj_ = host_.levelSave(levelNumber_); }
    void replay();

private:
    void start();
    void playfun();
    void setUp();
    void end();
    void clean();  ///< Stores an empty save object in place of the current one.

    core::Context& context_;
    const Level& level_;
    int levelNumber_;
    Host& host_;

    stage::ClipPtr clip_ = stage::Clip::group("gameMc");
    core::LevelSave bbj_;
    Data data_;
    RoomSound sound_;
    InputSwitch input_{clip_};
    std::shared_ptr<Playthrough> playthrough_;
    std::shared_ptr<commonui::CompletePanel> mcGameCong_;
    stage::Scope scope_;
};

}  // namespace vaultmere::room
