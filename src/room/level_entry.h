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
    std::string_view kind = "none";  ///< "item", "glow", "hand", "picture", "back" or "none".
    int number = 0;
};

/// Destroying it ends all the room's pending calls and takes its clip off the stage. From inside a call of the room
/// to its host (MainMenu), take the clip off and hand the entry to Stage::retire instead.
class LevelEntry {
public:
    /// The library must have loaded TCommonui.
    LevelEntry(core::Context& context, std::shared_ptr<const Level> level, int WalkThrough_url_no);
    LevelEntry(const LevelEntry&) = delete;
    LevelEntry& operator=(const LevelEntry&) = delete;
    ~LevelEntry();

    /// Holds the room, gameMc; for the shell to add to its game page.
    const stage::ClipPtr& clip() const { return clip_; }
    const Level& level() const { return *level_; }

    /// The first call opens the start view. A later one only renews bbj; texts follow the language by themselves.
    void getAccess(Host& parentContainer);

    // All that follows needs getAccess first.

    const std::string& view() const;
    ViewKind viewKind() const;
    /// In a scene, a close-up or an inspection view.
    bool playing() const;
    /// The save object that the room writes into: sharedobj.data.
    core::LevelSave save() const;

    void updateCoins();
    /// Takes the highlighting state from the host.
    void glitterfun();
    /// The resume view "game1": enters the current view again. Does nothing unless a scene is shown.
    void reenterScene();
    void showHighlightLook(commonui::HighlightLook look);

    /// Stops all sound, and takes away the inventory and the music and pause buttons.
    void removel();
    /// Undoes removel, but for the sound.
    void attachInput();
    /// Starts the room's music again, if it is on.
    void sounseting();

    /// Stores an empty save object and returns to the start view.
    void replay();
    /// The level-complete panel; null but at the end view.
    stage::Clip* mcGameCong() const;
    /// Chooses the panel's promotion block again.
    void Pause_promo_init();

    bool pictureHintShown() const;
    void GlowVisFalseFun();  ///< Clears the hint overlays.
    HintPreview wouldHint() const;

private:
    core::Context& context_;
    std::shared_ptr<const Level> level_;
    int WalkThrough_url_no_;  ///< The level's number.
    stage::ClipPtr clip_;
    std::unique_ptr<Room> gameMc_;
};

}  // namespace vaultmere::room
