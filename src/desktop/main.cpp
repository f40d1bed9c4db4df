// vaultmere: the game in a window.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "desktop/console_log.h"
#include "desktop/event_loop.h"
#include "desktop/files.h"
#include "desktop/memory_policy.h"
#include "desktop/quit_signals.h"
#include "desktop/sdl_audio.h"
#include "desktop/services.h"
#include "desktop/settings_file.h"
#include "desktop/system_clock.h"
#include "desktop/system_links.h"
#include "shell/shell.h"

namespace vaultmere::desktop {
namespace {

namespace fs = std::filesystem;

// Takes the first variable that holds an absolute path: XDG_DATA_HOME=/data gives /data/vaultmere.
// An unset, empty or relative value falls through to HOME.
fs::path defaultStorage() {
    // getenv gives null for an unset variable, which no path can be built from, so it becomes an
    // empty path, and that is not absolute.
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "vaultmere";
    if (const fs::path home = variable("HOME"); home.is_absolute()) return home / ".local/share/vaultmere";
    throw std::runtime_error("there is no home folder to save in; name a folder with --storage");
}

// Builds the game's parts in the order of their dependence, then runs the loop. Locals are
// destroyed in reverse, so the shell goes before the services, and the services before the clock,
// log, audio and links they refer to.
void play(const fs::path& storage, const core::Settings& settings) {
    // Before the window opens, so that a folder that cannot be used is one line and no flicker.
    if (const auto fault = unwritableFolder(storage)) {
        throw std::runtime_error("cannot save in " + storage.string() + ": " + *fault);
    }
    // Comes before the window allocates, since the threshold applies only to later allocations.
    returnLargeBlocksToTheSystem();
    // A thread inherits the signal mask of the one that starts it, so this also precedes Window,
    // whose libraries may start threads.
    QuitSignals::hold();
    Window window;

    ConsoleLog log;
    SystemClock clock;
    SdlAudio audio(log);
    SystemLinks links(log);
    stage::Stage stage;
    Services services({storage, bundleFolder(), std::random_device()(), clock, log, audio, links}, stage, settings);
    const shell::Shell shell(services.platform(), stage, settings);
    EventLoop(window, stage, services.platform().lifeCycle, services.web()).run();
}

}  // namespace
}  // namespace vaultmere::desktop

int main(int argc, char** argv) try {
    using namespace vaultmere::desktop;

    std::string storage;
    std::string settingsFile;
    CLI::App app("Vaultmere, an escape-the-room game.");
    app.add_option("--storage", storage, "The folder of the saved game (default: vaultmere in the XDG data folder)");
    app.add_option("--settings", settingsFile, "Settings to lay over the defaults");
    try {
        // A request for help arrives as an exception too, and exit() prints it. Other parse
        // errors, such as an unknown option, pass on to the handler of the whole function.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }

    const auto settings = loadSettings(settingsFile);
    if (!settings) throw std::runtime_error(settings.reason());
    // The default folder is looked up only without --storage, so a missing HOME does not matter
    // when a folder is named.
    play(storage.empty() ? defaultStorage() : std::filesystem::path(storage), *settings);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vaultmere: " << error.what() << '\n';
    return EXIT_FAILURE;
}
