// vaultmere-explorer: plays a level at random, once for each seed, and must then finish it by the hints alone.
#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/files.h"
#include "explorer/wanderer.h"

namespace vaultmere::explorer {
namespace {

// A package that does not open and a level that does not load both throw, with the file name
// leading the message; main catches it and no seed is played. Of a level's problems, the first is
// reported.
LevelNotes readLevel(const std::string& file) {
    const auto opened = package::Package::open(desktop::readFile(file).value_or(""));
    if (!opened) throw std::runtime_error(file + ": " + opened.reason());
    const room::LoadedLevel loaded = room::loadLevel(*opened);
    if (!loaded.level) throw std::runtime_error(file + ": " + loaded.problems.front().message);
    return LevelNotes(loaded.level);
}

// The visitor is built outside the try, so a failure to set up the game ends the whole run in
// main. From beginLevel() on, an exception costs this one seed: it is printed with the trail, and
// main goes on to the next.
bool explore(const std::string& file, const LevelNotes& notes, unsigned seed, const std::string& picture) {
    Visitor visitor(file, seed, notes.level().rules.continueOn);
    try {
        visitor.beginLevel();
        // Seed 0 is the player who takes a hint for every step.
        if (seed != 0) Wanderer(visitor, notes, seed).wander();
        // Marks in the trail where random play ended, so that a report shows which phase a deed
        // belongs to.
        visitor.note("follows only the hints from here");
        HintFollower(visitor, notes).finishLevel();
        return true;
    } catch (const std::exception& fault) {
        std::cout << "seed " << seed << ": " << fault.what() << '\n' << visitor.trail() << std::flush;
        // The visitor still stands where the exception left it, so the picture shows that moment.
        // Every failing seed is given the same path.
        if (!picture.empty()) visitor.shot(picture);
        return false;
    }
}

}  // namespace
}  // namespace vaultmere::explorer

int main(int argc, char** argv) try {
    using namespace vaultmere::explorer;

    std::string file;
    unsigned seeds = 1;
    unsigned first = 0;
    std::string picture;
    CLI::App app("Plays a level at random, and then finishes it by following only the hints.");
    app.add_option("package", file)->required()->check(CLI::ExistingFile);
    app.add_option("seeds", seeds, "How many seeds to try");
    app.add_option("--first", first, "The first seed");
    app.add_option("--shot", picture, "Write the screen at a failure to this PNG file");
    CLI11_PARSE(app, argc, argv);

    const LevelNotes notes = readLevel(file);
    unsigned finished = 0;
    // With --first 3 and 4 seeds, this plays seeds 3, 4, 5 and 6. The defaults play seed 0 alone,
    // which is the run without wandering.
    for (unsigned seed = first; seed < first + seeds; ++seed) finished += explore(file, notes, seed, picture) ? 1 : 0;
    std::cout << finished << " of " << seeds << " seeds finished the level\n";
    return finished == seeds ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "vaultmere-explorer: " << error.what() << '\n';
    return EXIT_FAILURE;
}
