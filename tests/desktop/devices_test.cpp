// Sound and links, against SDL's silent sound device and an opener that writes down what it is given.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/sdl_audio.h"
#include "desktop/system_links.h"

namespace vaultmere::desktop {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Plays real and damaged sounds through SdlAudio and hands URLs to SystemLinks, then checks what
// SDL_mixer, a recording script and the log have to tell. Lines gathers log messages so that tests
// can count them: normal use adds none, and a failure adds a known number. Each log is declared
// before the object that reports to it and so outlives it.
struct Lines : platform::Log {
    void write(std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

std::string contentOf(const fs::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string here, not an error.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::shared_ptr<const platform::Sound> soundOf(const std::string& bytes) {
    return std::make_shared<platform::Sound>(platform::Sound{"sample", [bytes] { return bytes; }});
}

const std::string& music() {
    static const std::string bytes = contentOf(fs::path(DESKTOP_TEST_SOUNDS) / "bgSnd.ogg");
    return bytes;
}

TEST(SdlAudio, ResumesMusicStopsOneEffectAndSkipsDamagedSounds) {
    // The driver is chosen when audio is opened, so the hint must come before SdlAudio is made.
    // Override priority beats an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Lines log;
    SdlAudio audio(log);
    audio.playMusic(soundOf(music()), 1, 5s);
    audio.stopMusic();
    // The position must survive the stop and count from the requested start of 5 s, not from zero.
    EXPECT_GE(audio.musicPosition(), 5s);
    EXPECT_LT(audio.musicPosition(), 8s);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    const auto first = audio.playEffect(soundOf(music()), 1);
    audio.playEffect(soundOf(music()), 1);
    // Both effects carry the name "sample", so the handle must tell them apart.
    audio.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopAll();
    EXPECT_TRUE(log.lines.empty());

    audio.playEffect(soundOf("OggS and no more"), 1);
    audio.playMusic(soundOf(""), 1, 0s);
    EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);
    EXPECT_EQ(log.lines.size(), 2U);
}

TEST(SdlAudio, IsSilentWithoutADeviceAndSaysSoOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
    Lines log;
    SdlAudio audio(log);
    audio.playMusic(soundOf(music()), 1, 0s);
    // Without a device playEffect still returns a handle, and stopEffect must accept it.
    audio.stopEffect(audio.playEffect(soundOf(music()), 1));
    audio.stopAll();
    EXPECT_EQ(log.lines.size(), 1U);
}

TEST(SystemLinks, PassesALinkAsOneArgumentAndRefusesWhatIsNoLink) {
    const fs::path opener = fs::temp_directory_path() / ("vaultmere-opener-" + std::to_string(getpid()));
    const fs::path record = opener.string() + ".txt";
    // The script puts brackets around each argument, so a link split at its space would show up as
    // two pairs. The temporary stream closes at the end of this statement, before the script is
    // run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.txt\"\n";
    fs::permissions(opener, fs::perms::owner_all);

    Lines log;
    SystemLinks links(log, opener);
    for (const char* url : {"", "--help", "file:///etc/passwd", "https://localhost/a b;$(c)"}) links.open(url);
    // Waits for the child process to end; reading the record earlier could find it missing or
    // incomplete.
    wait(nullptr);
    EXPECT_EQ(contentOf(record), "[https://localhost/a b;$(c)]");
    EXPECT_EQ(log.lines.size(), 3U);
    fs::remove(opener);
    fs::remove(record);
}

}  // namespace
}  // namespace vaultmere::desktop
