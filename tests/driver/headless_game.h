// The whole game with no window, no sound device and a clock that moves only when told.
#pragma once

#include <filesystem>
#include <memory>

#include "desktop/services.h"
#include "driver/recording_devices.h"
#include "shell/shell.h"

namespace vaultmere::desktop {
class OffscreenScreen;
}

namespace vaultmere::driver {

class HeadlessGame {
public:
    /// Told the real time that the game spent on an event.
    using Stopwatch = std::function<void(std::chrono::nanoseconds)>;

    struct Setup {
        std::filesystem::path storage;
        std::filesystem::path bundle;
        core::Settings settings;
        std::uint32_t seed;
        std::chrono::milliseconds calendar;  ///< At launch, since the epoch.
        desktop::EventSink::Listener onEvent;
        Stopwatch afterEvent = {};
        desktop::Services::StorageFilter filterStorage = {};
    };

    /// The real time that one wait gives to the requests in flight.
    static constexpr std::chrono::milliseconds webPatience{2000};

    /// Launches the game. Destroying it is a kill: nothing is saved.
    explicit HeadlessGame(const Setup& setup);
    ~HeadlessGame();

    void wait(stage::Duration time, std::chrono::milliseconds patience = webPatience);

    void down(Point position);
    void move(Point position);
    void up(Point position);
    void leave();
    void back();
    void pause();
    void resume();
    /// As closing the window does.
    void quit();
    /// Whether it has been closed or has closed itself; it then takes no more input.
    bool ended() const { return ended_; }

    bool shot(const std::filesystem::path& file);

    stage::Stage& stage() { return stage_; }
    const shell::Shell& shell() const { return shell_; }
    platform::Platform& platform() { return services_.platform(); }
    const core::Settings& settings() const { return settings_; }
    StageClock& clock() { return clock_; }
    const RecordingAudio& audio() const { return audio_; }

private:
    platform::LifeCycle& lifeCycle() { return services_.platform().lifeCycle; }
    void deliver(const std::function<void()>& event);
    void finishRequests(std::chrono::steady_clock::duration& patience);
    void setActive(bool active);

    core::Settings settings_;
    Stopwatch afterEvent_;
    desktop::EventSink events_;
    stage::Stage stage_;
    StageClock clock_;
    RecordingAudio audio_{stage_, events_};
    RecordingLog log_{events_};
    RecordingLinks links_{events_};
    desktop::Services services_;
    shell::Shell shell_{services_.platform(), stage_, settings_};
    std::unique_ptr<desktop::OffscreenScreen> screen_;  ///< Made for the first shot; nothing else draws.
    bool active_ = true;
    bool ended_ = false;
};

}  // namespace vaultmere::driver
