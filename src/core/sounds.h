// The shell's music and effects, with the player's two switches.
#pragma once

#include <string_view>

#include "core/library.h"
#include "core/saved.h"
#include "platform/audio.h"

namespace vaultmere::core {

/// The player's two switches, as the settings panel leaves them.
struct SoundSwitches {
    bool music = true;
    bool effects = true;
};

class Sounds {
public:
    Sounds(platform::Audio& audio, const Library& library, SavedState& state);

    void playEffect(std::string_view name);  ///< If effects are on.
    void click() { playEffect("clickingSnd"); }
    void playCoins() { playEffect("coinsnd1"); }

    /// Each stops every sound, then starts its music if music is on: the shell's, and the level end's.
    void playTitleMusic();
    void playCompletionMusic();

    void stopAll() { audio_.stopAll(); }

    SoundSwitches switches() const { return {.music = *bgsoundoff, .effects = *effectsoundoff}; }

    Saved<bool> effectsoundoff;  ///< True when effects are on.
    Saved<bool> bgsoundoff;      ///< True when music is on.

private:
    void startMusic(std::string_view name, float volume);

    platform::Audio& audio_;
    const Library& library_;
};

}  // namespace vaultmere::core
