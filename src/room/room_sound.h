// A room's own music and effects. Its two switches start from the shell's at every setup, and are not saved.
#pragma once

#include "core/context.h"

namespace vaultmere::room {

/// Which switch lets an effect be heard.
enum class Switch {
    Room,   ///< The room's own: an effect of the level's, or failing that one that all rooms share.
    Shell,  ///< The shell's: a sound of the shell's package, named with "_1" appended.
};

class RoomSound {
public:
    RoomSound(core::Context& context, const package::Package& level) : context_(context), level_(level) { reset(); }

    /// Takes the shell's switches, and rewinds the music.
    void reset();

    void play(std::string_view name, Switch follows = Switch::Room);

    const core::SoundSwitches& switches() const { return on_; }
    void toggleMusic();
    void toggleEffects();
    /// Starts the music from where it was last switched off, unless the room's or the shell's switch is off.
    void resumeMusic();

private:
    void startMusic();
    void switchMusicOff();

    core::Context& context_;
    const package::Package& level_;
    core::SoundSwitches on_;  ///< The room's own.
    bool musicStarted_ = false;
    stage::Duration lastPosition_{0};
    platform::Audio::EffectId lastEffect_ = 0;
};

}  // namespace vaultmere::room
