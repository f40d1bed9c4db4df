/*
 * Plays effects and music through the platform audio, looking each sound up by name in the
 * library. The player's switches are read at each call, and a name that the library does not have
 * is passed over in silence.
 */
#include "core/sounds.h"

namespace vaultmere::core {
namespace {

constexpr float effectVolume = 1;
constexpr float shellMusicVolume = 0.3F;
constexpr float levelEndMusicVolume = 0.5F;

}  // namespace

Sounds::Sounds(platform::Audio& audio, const Library& library, SavedState& state)
    : effectsoundoff(state, "effectsoundoff", true),
      bgsoundoff(state, "bgsoundoff", true),
      audio_(audio),
      library_(library) {}

void Sounds::playEffect(std::string_view name) {
    if (!switches().effects) return;
    if (const auto sound = library_.sound(name)) audio_.playEffect(sound, effectVolume);
}

void Sounds::playTitleMusic() {
    startMusic("bgSnd", shellMusicVolume);
}

void Sounds::playCompletionMusic() {
    startMusic("congg_1", levelEndMusicVolume);
}

void Sounds::startMusic(std::string_view name, float volume) {
    // Comes before the switch is checked, so the old music ends even when music is off. It also
    // cuts off effects still playing.
    audio_.stopAll();
    if (!switches().music) return;
    if (const auto sound = library_.sound(name)) audio_.playMusic(sound, volume, {});
}

}  // namespace vaultmere::core
