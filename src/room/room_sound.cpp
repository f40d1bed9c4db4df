#include "room/room_sound.h"

namespace vaultmere::room {
namespace {

constexpr float musicVolume = 0.5F;
constexpr float effectsVolume = 0.4F;

}  // namespace

void RoomSound::reset() {
    pausesound_ = !*context_.sounds.bgsoundoff;
    pausemusic_ = !*context_.sounds.effectsoundoff;
    musicStarted_ = false;
    lastPosition_ = {};
}

void RoomSound::playsound1(std::string_view name) {
    if (pausemusic_) return;
    auto sound = level_.sound(name);
    if (!sound) sound = context_.library.sound(name);
    if (sound) lastEffect_ = context_.platform.audio.playEffect(sound, effectsVolume);
}

void RoomSound::mute_fun() {
    playsound1("but1");
    if (musicOn()) return switchMusicOff();
    startMusic();
}

void RoomSound::sound_fun() {
    pausemusic_ = !pausemusic_;
    if (pausemusic_ && lastEffect_ != 0) context_.platform.audio.stopEffect(lastEffect_);
    playsound1("but1");
}

void RoomSound::sounseting() {
    if (pausesound_ || !*context_.sounds.bgsoundoff) return switchMusicOff();
    startMusic();
}

void RoomSound::startMusic() {
    pausesound_ = false;
    const auto music = level_.sound("bgSound");
    musicStarted_ = music != nullptr;
    if (music) context_.platform.audio.playMusic(music, musicVolume, lastPosition_);
}

void RoomSound::switchMusicOff() {
    pausesound_ = true;
    // Until the room has started its own, the channel's position is that of the shell's music.
    if (!std::exchange(musicStarted_, false)) return;
    lastPosition_ = context_.platform.audio.musicPosition();
    context_.platform.audio.stopMusic();
}

}  // namespace vaultmere::room
