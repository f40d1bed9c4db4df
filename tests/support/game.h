// One installation of the whole game, for a test to play as a player would.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/temporary_folder.h"
#include "package/json.h"
#include "room/level_entry.h"
#include "stage/stage.h"

namespace vaultmere::driver {
class HeadlessGame;
}

namespace vaultmere::test {

using namespace std::chrono_literals;

/// A path such as "settMC/languag" names shown clips, each somewhere inside the one before, by name or class.
/// Whatever cannot be done throws std::runtime_error with the reason, which fails the test. Only shot() draws.
class Game {
public:
    /// Noon UTC on 15 January 2025, where the calendar starts.
    static constexpr std::chrono::milliseconds firstDay = 1736942400s;

    /// The settings are laid over the defaults, as in {{"backend", backend.address()}}. It is not launched yet.
    /// Unless they say otherwise, no consent form and no advert gets in the way.
    explicit Game(const Json& overrides = Json::object());
    ~Game();

    Json settings;  ///< Read at each launch, as is the seed.
    std::uint32_t seed = 1;
    std::function<void(std::chrono::nanoseconds spent)> afterEvent;  ///< For the benchmark; also read at launch.
    std::function<platform::Storage&(platform::Storage& files)> filterStorage;  ///< For faults; likewise.

    // Its files.

    std::filesystem::path folder() const;
    void write(const std::string& name, std::string_view bytes);
    std::optional<std::string> read(const std::string& name) const;
    /// Null for a file that is missing or is no JSON.
    /// The object as the game reads it, without the checksum that the game writes with it.
    Json readJson(const std::string& name) const;
    /// Installs a file, such as a fixture room as "Game1.vpk", in the place of the bundled one.
    void bundle(const std::string& name, const std::filesystem::path& file);

    // Its life.

    /// Kills it first if it is running.
    void launch();
    /// Launches, and waits for the moment at which the title page appears.
    void launchToTitle();
    void kill();
    void quit();
    /// False once it has been killed or closed, or has closed itself.
    bool running() const;
    void pause();
    void resume();
    void back();

    // Time.

    /// Requests in flight are answered first, and later ones at the moment they are sent.
    void wait(stage::Duration time);
    /// Requests stay in flight, as on a slow network.
    void waitWithoutReplies(stage::Duration time);
    /// Waits in small steps until the condition holds.
    void waitUntil(const std::function<bool()>& condition, stage::Duration longest = 30s);
    /// The calendar runs with the game's time and carries on from one launch to the next.
    std::chrono::milliseconds calendar() const;
    void setCalendar(std::chrono::milliseconds sinceEpoch);

    // Input. It takes no time.

    void tap(std::string_view path) { tap(touchPoint(path)); }
    void tap(Point point);
    /// Lets go over the middle of the other clip, which need not be touchable.
    void drag(std::string_view path, std::string_view onto) { drag(touchPoint(path), clip(onto).bounds().centre()); }
    void drag(Point from, Point to);
    void down(Point point);
    void move(Point point);
    void up(Point point);
    void leave();

    // What is on the screen.

    bool shown(std::string_view path);
    bool touchable(std::string_view path);
    Point touchPoint(std::string_view path);
    /// The nearest shown clip of that path.
    stage::Clip& clip(std::string_view path);
    /// Its text or, for a group, the texts that are shown in it, a line each.
    std::string text(std::string_view path);
    int state(std::string_view path) { return clip(path).state(); }
    stage::Stage& stage();
    Json tree();
    void shot(const std::filesystem::path& file);

    // What the game holds.

    std::string screen() const;
    std::string view() const;  ///< Empty while no level is loaded.
    Json saved() const;
    Json level() const;  ///< Null while no level is loaded.
    room::HintPreview hint() const;

    // For a test that makes a feature of its own beside the running game.

    platform::Platform& platform();
    const core::Settings& settingsInUse() const;

    // What has left the game, over all its launches, since the events were last cleared.

    std::vector<Json> events(std::string_view type) const;
    /// One text of each event of a type, as in events("link", "url") or events("sound", "name").
    std::vector<std::string> events(std::string_view type, const std::string& field) const;
    void clearEvents() { events_.clear(); }
    std::string music() const;  ///< Empty while none is playing.

private:
    driver::HeadlessGame& game() const;
    std::optional<Point> findTouchPoint(std::string_view path);
    [[noreturn]] void fail(const std::string& what) const;

    driver::TemporaryFolder root_;
    std::chrono::milliseconds calendar_ = firstDay;
    std::vector<Json> events_;
    std::unique_ptr<driver::HeadlessGame> game_;
};

}  // namespace vaultmere::test
