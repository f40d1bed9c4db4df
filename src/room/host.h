// The one object through which a room meets the shell. The room reads its level's standing from it and tells it what
// happened, both as plain values; the shell reaches the room only through its LevelEntry.
#pragma once

#include <functional>

#include "commonui/play_bar.h"
#include "core/level_saves.h"
#include "core/sounds.h"

namespace vaultmere::room {

/// A button of the room that the shell answers.
enum class Request {
    Walkthrough,  ///< The play bar's walkthrough button.
    Highlight,    ///< The play bar's object-highlighting button.
    EarnCoins,    ///< The play bar's coins.
    Pause,        ///< The play bar's pause button: the shell shows its overlay.
    Language,     ///< The play bar's language button: the shell hides the room and offers the languages.
    Rate,         ///< The play bar's rate button.
    Leave,        ///< The home buttons of the play bar and the start view. The room may be destroyed in the call.
};

class Host {
public:
    virtual ~Host() = default;

    // What the room reads: its level's standing at the moment it asks.

    virtual int level() const = 0;
    /// The level's save object, Game<n>; never null.
    virtual core::LevelSave save() const = 0;
    /// Until then, items are named in English.
    virtual bool languageChosen() const = 0;
    virtual core::SoundSwitches switches() const = 0;
    virtual int coins() const = 0;
    virtual int walkthroughPrice() const = 0;
    virtual int hintPrice() const = 0;
    /// Whether highlighting is on, and the look of its button.
    virtual commonui::HighlightLook highlight() const = 0;
    /// Whether the hint with this paid id has been paid for in this level.
    virtual bool hintPaid(int hintId) const = 0;

    // What the room reports.

    /// The room has written its state into this save object, to be kept.
    virtual void store(const core::LevelSave& save) = 0;
    /// The progress in percent, at most 100.
    virtual void progress(int percent) = 0;
    /// Answers at most once: true when the hint is paid for, false when the player gives up.
    virtual void hintWanted(int hintId, int kind, std::function<void(bool paid)> answer) = 0;
    /// The room is at its end view, with its level-complete panel up for the shell to fill and wire.
    virtual void completed(stage::Clip& panel) = 0;
    virtual void asked(Request request) = 0;
};

}  // namespace vaultmere::room
