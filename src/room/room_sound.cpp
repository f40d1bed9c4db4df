/*
 * Plays a room's effects and music under the two switches in on_. Toggling and resuming the music
 * both end in startMusic() or switchMusicOff(), which pass the place in the music between them
 * through lastPosition_.
 */
#include "room/room_sound.h"

namespace vaultmere::room {
namespace {

constexpr float musicVolume = 0.5F;
constexpr float effectsVolume = 0.4F;

}  // namespace

void RoomSound::reset() {
    on_ = context_.sounds.switches();
    musicStarted_ = false;
    lastPosition_ = {};
}

void RoomSound::play(std::string_view name, Switch follows) {
    if (follows == Switch::Shell) {
        if (context_.sounds.switches().effects) context_.sounds.playEffect(std::string(name) + "_1");
        return;
    }
    if (!on_.effects) return;
    auto sound = level_.sound(name);
    if (!sound) sound = context_.library.sound(name);
    if (sound) lastEffect_ = context_.platform.audio.playEffect(sound, effectsVolume);
}

void RoomSound::toggleMusic() {
    play("but1");
    if (on_.music) return switchMusicOff();
    startMusic();
}

void RoomSound::toggleEffects() {
    on_.effects = !on_.effects;
    if (!on_.effects && lastEffect_ != 0) context_.platform.audio.stopEffect(lastEffect_);
    // Played after the flip, so the click is heard when effects go on and not when they go off.
    play("but1");
}

void RoomSound::resumeMusic() {
    // A shell switch that is off puts the room's own off too, and it stays so until toggleMusic()
    // or reset() changes it.
    if (!on_.music || !context_.sounds.switches().music) return switchMusicOff();
    startMusic();
}

void RoomSound::startMusic() {
    on_.music = true;
    const auto music = level_.sound("bgSound");
    // A level without music leaves this false, so switching off does not touch the channel.
    musicStarted_ = music != nullptr;
    if (music) context_.platform.audio.playMusic(music, musicVolume, lastPosition_);
}

void RoomSound::switchMusicOff() {
    on_.music = false;
    // Until the room has started its own, the channel's position is that of the shell's music.
    if (!std::exchange(musicStarted_, false)) return;
    lastPosition_ = context_.platform.audio.musicPosition();
    context_.platform.audio.stopMusic();
}

}  // namespace vaultmere::room
