// A room's own music and effects. Its two switches start from the shell's at every setup, and are not saved.
#pragma once

#include "core/context.h"

namespace vaultmere::room {

class RoomSound {
public:
    RoomSound(core::Context& context, const package::Package& level) : context_(context), level_(level) { reset(); }

    /// Takes the shell's switches, and rewinds the music.
    void reset();

    /// An effect of the level's own or, failing that, one that all rooms share.
    void playsound1(std::string_view name);
    /// An effect that follows the shell's switch instead of the room's.
    void playsound(const std::string& name) { context_.sounds.Playsound(name + "_1"); }

    bool musicOn() const { return !pausesound_; }
    bool effectsOn() const { return !pausemusic_; }
    void mute_fun();   ///< Toggles the music.
    void sound_fun();  ///< Toggles the effects.
    /// Starts the music from where it was last switched off, unless the room's or the shell's switch is off.
    void sounseting();

private:
    void startMusic();
    void switchMusicOff();

    core::Context& context_;
    const package::Package& level_;
    bool pausesound_ = false;  ///< The music is off.
    bool pausemusic_ = false;  ///< The effects are off.
    bool musicStarted_ = false;
    stage::Duration lastPosition_{0};
    platform::Audio::EffectId lastEffect_ = 0;
};

}  // namespace vaultmere::room
