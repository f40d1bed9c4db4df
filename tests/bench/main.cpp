// vaultmere-bench: the game's speed and memory at 1280 x 720, as "name value unit" lines. Use a release build.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "bench/frame_meter.h"
#include "core/player.h"
#include "core/saved_state.h"
#include "desktop/memory_policy.h"
#include "support/virtual_display.h"
#include "support/walker.h"

namespace vaultmere::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto idleTime = 10s;
constexpr double kibibytesPerMebibyte = 1024;

void report(std::string_view name, double value, std::string_view unit) {
    std::cout << fmt::format("{} {:.4g} {}", name, value, unit) << std::endl;
}

/// A memory figure of a process, in MiB.
double memory(const std::string& field, pid_t process = getpid()) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / kibibytesPerMebibyte;
    }
    throw std::runtime_error("the system does not tell " + field);
}

Milliseconds processorTime(const test::Process& process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process.id(), &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the game has ended: " + process.output());
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// A player who is past the first-run choice and the free highlight, with the music off.
void installQuietPlayer(test::Game& game) {
    game.write(core::SavedState::file, toText({{"tcoin", 0},
                                               {"Beginner_var", true},
                                               {"Begpop_var", true},
                                               {"initialGliter_show", true},
                                               {"bgsoundoff", false}}));
}

/// Plays the walk of every level that is built in and has one, each in a fresh game, and measures it as it goes.
void playLevels() {
    for (int level = 1; level <= core::offlinecount; ++level) {
        const auto walk = std::filesystem::path(BENCH_WALKS) / fmt::format("level{:02}.walk", level);
        const auto package = desktop::bundleFolder() / (core::levelName(level) + ".vpk");
        if (!std::filesystem::exists(walk) || !std::filesystem::exists(package)) continue;
        test::Game game;
        FrameMeter meter(game);
        test::Walker walker(game, level);
        walker.enter();
        walker.play(desktop::readFile(walk).value());

        const std::string name = fmt::format("level{}_", level);
        report(name + "frame_p99", percentile(meter.frames, 0.99), "ms");
        report(name + "view_change_p95", percentile(meter.viewChanges, 0.95), "ms");
        report(name + "open", meter.levelOpenings.at(0).count(), "ms");
        report(name + "package_size",
               static_cast<double>(std::filesystem::file_size(package)) / kibibytesPerMebibyte / kibibytesPerMebibyte,
               "MiB");
    }
    report("peak_rss", memory("VmHWM"), "MiB");
}

void idle() {
    test::Game game;
    installQuietPlayer(game);
    FrameMeter meter(game);
    test::Walker walker(game, 1);
    walker.enter();
    walker.play("tap play_btn btn btclose\nexpect view main1");

    meter.frames.clear();
    game.wait(idleTime);
    const std::size_t still = meter.frames.size();
    game.pause();
    game.wait(1s);  // The pause popup makes its entrance, which a minimised window does not draw.
    meter.frames.clear();
    game.wait(idleTime);
    report("idle_frames", static_cast<double>(still + meter.frames.size()), "frames");
}

void openAndLeave() {
    constexpr int settledAfter = 5;
    constexpr int rounds = 50;
    test::Game game;
    installQuietPlayer(game);
    const FrameMeter meter(game);
    test::Walker walker(game, 1);
    walker.enter();

    double settled = 0;
    for (int round = 1; round <= rounds; ++round) {
        walker.play(game.touchable("continue_btn") ? "tap continue_btn" : "tap play_btn btn btclose");
        walker.play("tap MainMeneumc L1");
        game.waitUntil([&] { return !game.view().empty(); });
        game.clearEvents();
        if (round == settledAfter) settled = memory("VmRSS");
    }
    report("rss_growth", memory("VmRSS") - settled, "MiB");
}

void launchInWindow() {
    constexpr int launches = 5;
    const test::VirtualDisplay display;
    const auto lit = [&] { return display.colourAt(designArea.centre()) != 0; };
    test::Game installation;
    installQuietPlayer(installation);
    const auto command = display.command(installation);

    std::vector<Milliseconds> times;
    for (int launch = 0; launch < launches; ++launch) {
        test::eventually([&] { return !lit(); });
        const auto start = Clock::now();
        const test::Process game(command);
        if (!test::eventually(lit, 2ms)) throw std::runtime_error("no picture came: " + game.output());
        times.emplace_back(Clock::now() - start);
    }
    report("first_picture", percentile(times, 0.5), "ms");
}

/// Clicks its way into level 1, where a windowless twin shows that the buttons are.
void idleInWindow() {
    constexpr auto settle = 3s;
    constexpr auto startUp = 10s;
    const test::VirtualDisplay display;
    test::Game installation;
    test::Game twin;
    installQuietPlayer(installation);
    installQuietPlayer(twin);
    const test::Process game(display.command(installation));
    twin.launch();
    const auto wait = [&](std::chrono::seconds time) {
        twin.wait(time);
        std::this_thread::sleep_for(time);
    };

    wait(startUp);
    for (const char* button : {"Daily_Gift/btnClose", "play_mc", "L1", "play_btn", "btn", "btclose"}) {
        display.click(twin.touchPoint(button));
        twin.tap(button);
        wait(settle);
    }
    const Milliseconds before = processorTime(game);
    wait(idleTime);
    desktop::OffscreenScreen screen;
    if (!display.shows(screen.frame(twin.stage()), designArea))
        throw std::runtime_error("the window is not in the room");
    report("idle_cpu", 100 * (processorTime(game) - before) / idleTime, "%");
    report("window_rss", memory("VmHWM", game.id()), "MiB");
}

}  // namespace
}  // namespace vaultmere::bench

int main() try {
    using namespace vaultmere;
    // The game's files on a disk, as a player's are, so that every sync of a write costs what it does there.
    setenv("TMPDIR", std::filesystem::temp_directory_path().c_str(), 0);
    desktop::returnLargeBlocksToTheSystem();
    // First, while the process has held nothing else.
    bench::playLevels();
    bench::idle();
    bench::openAndLeave();
    bench::launchInWindow();
    bench::idleInWindow();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vaultmere-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
