// Music and effects on SDL2_mixer. Without a sound device the game is silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "desktop/owned.h"
#include "platform/audio.h"
#include "platform/device.h"

namespace vaultmere::desktop {

class SdlAudio final : public platform::Audio {
public:
    explicit SdlAudio(platform::Log& log) : log_(log) {}
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    EffectId playEffect(const std::shared_ptr<const platform::Sound>& sound, float volume) override;
    void stopEffect(EffectId effect) override;

    void playMusic(const std::shared_ptr<const platform::Sound>& sound, float volume,
                   std::chrono::milliseconds from) override;
    std::chrono::milliseconds musicPosition() const override;
    void stopMusic() override;

    void stopAll() override;

private:
    enum class Device { Untried, Open, Missing };
    using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

    static constexpr int channels = 16;

    /// The device is opened for the first sound, so that it does not hold up the first picture.
    bool ready();
    Mix_Chunk* chunk(const std::shared_ptr<const platform::Sound>& sound);
    bool playing(const Mix_Chunk* chunk) const;

    platform::Log& log_;
    Device device_ = Device::Untried;

    std::map<std::weak_ptr<const platform::Sound>, Chunk, std::owner_less<>> chunks_;
    std::array<EffectId, channels> effectOnChannel_{};
    EffectId lastEffect_ = 0;

    std::string musicBytes_;  ///< The mixer streams from these while the music plays.
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::chrono::milliseconds stoppedAt_{0};
};

}  // namespace vaultmere::desktop
