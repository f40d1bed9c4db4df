// A loaded level as the shell sees it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/context.h"
#include "room/host.h"
#include "room/view_kind.h"

namespace vaultmere::room {

struct Level;
class Room;

/// What the hint button would give.
struct HintPreview {
    std::string_view kind = "none";  ///< "item", "glow", "hand", "picture", "back", "move" or "none".
    int number = 0;
};

/// Destroying it ends all the room's pending calls and takes its clip off the stage. From inside a call of the room
/// to its host (Request::Leave), take the clip off and hand the entry to Stage::retire instead.
class LevelEntry {
public:
    /// The library must have loaded TCommonui.
    LevelEntry(core::Context& context, std::shared_ptr<const Level> level);
    LevelEntry(const LevelEntry&) = delete;
    LevelEntry& operator=(const LevelEntry&) = delete;
    ~LevelEntry();

    /// Holds the room, gameMc; for the shell to add to its game page.
    const stage::ClipPtr& clip() const { return clip_; }
    const Level& level() const { return *level_; }

    /// The first call opens the start view. A later one, after a change of language, only takes the host's save
    /// object again; texts follow the language by themselves.
    void attach(Host& host);

    // All that follows needs attach first.

    int number() const;
    const std::string& view() const;
    ViewKind viewKind() const;
    /// In a scene, a close-up or an inspection view.
    bool playing() const;
    /// The save object that the room writes into: sharedobj.data.
    core::LevelSave save() const;

    /// The host's coins have changed.
    void showCoins();
    /// The host's highlighting has been switched: the button shows it, and a scene is entered again for its markers.
    void highlightSwitched();

    /// Stops all sound, and takes away the inventory and the music and pause buttons.
    void takeControlsAway();
    /// Undoes takeControlsAway, but for the sound.
    void giveControlsBack();
    /// Starts the room's music again, if it is on.
    void resumeMusic();

    /// Stores an empty save object and returns to the start view.
    void replay();

    bool pictureHintShown() const;
    void clearHints();
    HintPreview wouldHint() const;

private:
    core::Context& context_;
    std::shared_ptr<const Level> level_;
    stage::ClipPtr clip_;
    std::unique_ptr<Room> gameMc_;
};

}  // namespace vaultmere::room
