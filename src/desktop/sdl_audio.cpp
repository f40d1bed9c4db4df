/*
 * Plays effects as decoded chunks on a fixed number of mixer channels, and music as one stream.
 * Both go through ready(), which opens the device once; after a failure it stays Missing, and
 * calls still give ids and positions but no sound. Decoded chunks are kept by sound for reuse,
 * while the music is loaded anew for each start.
 */
#include "desktop/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vaultmere::desktop {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 2048;
constexpr int forever = -1;
constexpr int allChannels = -1;

// Clamps first, then scales to the mixer's range: with a MIX_MAX_VOLUME of 128, 0.5 gives 64 and
// 1.7 gives 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME));
}

/// Null unless the bytes are Ogg: a downloaded package must not reach the mixer's many other decoders.
SDL_RWops* oggStream(const std::string& bytes) {
    return bytes.starts_with("OggS") ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr;
}

}  // namespace

SdlAudio::~SdlAudio() {
    if (device_ != Device::Open) return;
    stopAll();
    // Freed by hand, because members are destroyed only after this body, when the mixer would
    // already be closed.
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Every call uses up an id, even when nothing is heard, so the caller always has one to give to
// stopEffect().
platform::Audio::EffectId SdlAudio::playEffect(const std::shared_ptr<const platform::Sound>& sound, float volume) {
    ++lastEffect_;
    Mix_Chunk* samples = ready() ? chunk(sound) : nullptr;
    // Gives -1 when all channels are busy; the new effect is then dropped rather than cutting off
    // another.
    const int channel = samples ? Mix_GroupAvailable(allChannels) : -1;
    if (channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, samples, 0);
        effectOnChannel_.at(channel) = lastEffect_;
    }
    return lastEffect_;
}

void SdlAudio::stopEffect(EffectId effect) {
    for (int channel = 0; device_ == Device::Open && channel < channels; ++channel) {
        // A channel keeps its id after the effect has ended. Once the channel is reused the old id
        // matches nothing, so a late stop cannot cut off a newer effect.
        if (effectOnChannel_.at(channel) == effect) Mix_HaltChannel(channel);
    }
}

void SdlAudio::playMusic(const std::shared_ptr<const platform::Sound>& sound, float volume,
                         std::chrono::milliseconds from) {
    stopMusic();
    // Set after stopMusic(), which writes the same field, so that musicPosition() answers `from`
    // if the music cannot be started.
    stoppedAt_ = from;
    if (!ready()) return;

    musicBytes_ = sound->read();
    if (SDL_RWops* stream = oggStream(musicBytes_)) music_.reset(Mix_LoadMUSType_RW(stream, MUS_OGG, SDL_TRUE));
    const double length = music_ ? Mix_MusicDuration(music_.get()) : 0;
    // The length is the divisor of the position below, so a zero or unknown one counts as
    // unplayable.
    if (length <= 0) {
        music_.reset();
        log_.write("The music " + sound->name + " cannot be played");
        return;
    }
    Mix_VolumeMusic(mixerVolume(volume));
    // The music repeats, so a position past its end falls in a later round: 95 s into a piece of
    // 40 s starts at 15 s.
    Mix_FadeInMusicPos(music_.get(), forever, 0, std::fmod(Seconds(from).count(), length));
}

std::chrono::milliseconds SdlAudio::musicPosition() const {
    if (!music_) return stoppedAt_;
    // The mixer reports an unknown position as a negative number, which becomes 0 here.
    return std::chrono::round<std::chrono::milliseconds>(Seconds(std::max(0.0, Mix_GetMusicPosition(music_.get()))));
}

// The position is read while music_ still exists, and the bytes go last, since the music streams
// from them. A second call changes nothing, as musicPosition() then returns stoppedAt_ itself.
void SdlAudio::stopMusic() {
    stoppedAt_ = musicPosition();
    music_.reset();
    musicBytes_ = {};
}

void SdlAudio::stopAll() {
    stopMusic();
    if (device_ == Device::Open) Mix_HaltChannel(allChannels);
}

bool SdlAudio::ready() {
    if (device_ == Device::Untried) {
        const bool open = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0;
        device_ = open ? Device::Open : Device::Missing;
        if (open) Mix_AllocateChannels(channels);
        if (!open) log_.write(std::string("Playing without sound: ") + Mix_GetError());
    }
    return device_ == Device::Open;
}

Mix_Chunk* SdlAudio::chunk(const std::shared_ptr<const platform::Sound>& sound) {
    // Freeing a chunk halts the channels that play it, so a chunk whose sound is gone stays until
    // it has been heard out.
    std::erase_if(chunks_, [this](const auto& held) { return held.first.expired() && !playing(held.second.get()); });
    const auto [place, added] = chunks_.try_emplace(sound);
    if (added) {
        // A local string is enough here, unlike for music, because the whole effect is decoded
        // during loading.
        const std::string bytes = sound->read();
        if (SDL_RWops* stream = oggStream(bytes)) place->second.reset(Mix_LoadWAV_RW(stream, SDL_TRUE));
        // The null entry stays in the map, so a sound that cannot be played is read and logged
        // once, not at each play.
        if (!place->second) log_.write("The sound " + sound->name + " cannot be played");
    }
    return place->second.get();
}

bool SdlAudio::playing(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < channels; ++channel) {
        // A channel still names its last chunk after that has ended, so the chunk alone does not
        // show that it is playing.
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

}  // namespace vaultmere::desktop
