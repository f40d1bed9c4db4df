// One looping music channel and any number of effects. Without a sound device every call does nothing.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace vaultmere::platform {

/// An Ogg Vorbis recording.
struct Sound {
    std::string name;
    std::function<std::string()> read;  ///< The encoded bytes; empty or damaged ones play nothing.
};

class Audio {
public:
    using EffectId = int;  ///< Never 0, and never used twice.

    virtual ~Audio() = default;

    /// Volumes run from 0 to 1.
    virtual EffectId playEffect(const std::shared_ptr<const Sound>& sound, float volume) = 0;
    virtual void stopEffect(EffectId effect) = 0;

    /// Replaces the music that is playing, and loops until stopped.
    virtual void playMusic(const std::shared_ptr<const Sound>& sound, float volume, std::chrono::milliseconds from) = 0;
    /// Where the music is in its loop, or was when it stopped.
    virtual std::chrono::milliseconds musicPosition() const = 0;
    virtual void stopMusic() = 0;

    virtual void stopAll() = 0;
};

}  // namespace vaultmere::platform
