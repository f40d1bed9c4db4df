// vaultmere-driver: the game without a window, played by commands on standard input. See docs/driver.md.
#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/files.h"
#include "desktop/settings_file.h"
#include "desktop/system_clock.h"
#include "driver/protocol.h"
#include "driver/temporary_folder.h"

using namespace vaultmere;

int main(int argc, char** argv) try {
    std::string storage;
    std::string settingsFile;
    std::uint32_t seed = 1;
    CLI::App app("Vaultmere without a window: reads a command a line, and answers each with a line of JSON.");
    app.add_option("--storage", storage, "The folder of the saved game (default: a temporary one)");
    app.add_option("--settings", settingsFile, "Settings to lay over the defaults");
    app.add_option("--seed", seed, "The seed of all randomness");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception and ends with code 0. Other parse errors are
        // not a CLI::Success and go to the handler at the end of main, which returns 1.
        return app.exit(help);
    }

    const auto settings = desktop::loadSettings(settingsFile);
    if (!settings) throw std::runtime_error(settings.reason());
    // Declared before protocol, so the folder is removed after the game that saves in it is gone.
    // It stays empty when --storage is given.
    std::optional<driver::TemporaryFolder> scratch;
    if (storage.empty()) storage = scratch.emplace().path();
    if (const auto fault = desktop::unwritableFolder(storage))
        throw std::runtime_error("cannot save in " + storage + ": " + *fault);

    driver::Protocol protocol({storage, desktop::bundleFolder(), *settings, seed, desktop::SystemClock().sinceEpoch()});
    // ended() is asked before the next line is read, so after a quit the driver stops without
    // waiting for more input.
    for (std::string line; !protocol.ended() && std::getline(std::cin, line);) {
        // endl flushes, since whoever sends the commands may wait for this answer before sending
        // the next.
        std::cout << toText(protocol.answer(line)) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "vaultmere-driver: " << error.what() << '\n';
    return 1;
}
