// A loaded level as the level host sees it: the room's side of the port in port.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/context.h"
#include "room/port.h"
#include "room/view_kind.h"

namespace vaultmere::room {

struct Level;
class Room;

/// What the hint button would give.
struct HintPreview {
    std::string_view kind = "none";  ///< "item", "glow", "hand", "picture", "back", "move" or "none".
    int number = 0;
};

/// Opens the room at its start view. Destroying it ends all the room's pending calls and takes its clip off the
/// stage. From inside an event of the room (Request::Leave), take the clip off and hand the entry to Stage::retire
/// instead. The library must have loaded TCommonui.
class LevelEntry {
public:
    LevelEntry(core::Context& context, std::shared_ptr<const Level> level, const Standing& standing, RoomEvents events);
    LevelEntry(const LevelEntry&) = delete;
    LevelEntry& operator=(const LevelEntry&) = delete;
    ~LevelEntry();

    /// Holds the room, gameMc; for the level host to add to its game page.
    const stage::ClipPtr& clip() const { return clip_; }

    // Commands.

    /// The game goes to the background: the room falls silent, and its inventory and music and pause buttons stop.
    void pause();
    /// Undoes pause.
    void resume();
    /// After the level host's pause overlay: the room's music plays again, if it is on.
    void resumeMusic();
    /// Highlighting has been switched: a scene is entered again for its markers.
    void highlightChanged(bool on);
    /// Stores an empty save object and returns to the start view.
    void replay();

    // What it shows.

    const std::string& view() const;
    ViewKind viewKind() const;
    /// In a scene, a close-up or an inspection view.
    bool playing() const;
    /// The save object that the room writes into: sharedobj.data.
    core::LevelSave save() const;
    HintPreview wouldHint() const;

private:
    std::shared_ptr<const Level> level_;
    stage::ClipPtr clip_;
    std::unique_ptr<Room> room_;
};

}  // namespace vaultmere::room
