/*
 * Carries out one command per line on a HeadlessGame. answer splits off the first word, run reads
 * the arguments and acts, and answer adds "ok" or turns a BadCommand into an error object.
 * Arguments are checked before the game is given them, so a malformed command leaves it as it was.
 * Events gather in events_ across commands until "log" hands them over.
 */
#include "driver/protocol.h"

#include "driver/display_tree.h"

namespace vaultmere::driver {
namespace {

constexpr std::chrono::milliseconds longestWait = std::chrono::hours(24 * 365);

/// Only these are answered. An exception from the game itself is a fault, and ends the driver as it would the game.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& complaint) {
    if (!condition) throw BadCommand(complaint);
}

// Takes what is left of the line, inner spaces included, so a file name may hold them: "  my
// shot.png \r" gives "my shot.png". If nothing is left, find_last_not_of gives npos, and npos + 1
// is 0, which yields an empty text.
std::string rest(std::istream& arguments) {
    std::string text;
    std::getline(arguments >> std::ws, text);
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

Point readPoint(std::istream& arguments) {
    Point point;
    require(arguments >> point.x >> point.y && rest(arguments).empty(), "expected X Y");
    return point;
}

stage::Duration readTime(std::istream& arguments) {
    // The longest wait is 31,536,000,000 ms, more than 32 bits can hold.
    long long count = 0;
    // "5.5" is refused here: 5 is read as the count and ".5" is left over. So is a number too
    // large for long long, as reading it fails.
    require(arguments >> count && rest(arguments).empty(), "expected a whole number of milliseconds");
    require(count >= 0 && count <= longestWait.count(), "a wait lasts from no time to a year");
    return stage::Duration(count);
}

HeadlessGame::Setup recordedIn(Json& events, HeadlessGame::Setup setup) {
    // Replaces whatever listener the setup had. It keeps a reference, so the list must outlive the
    // game; Protocol declares events_ before game_ for this, and the game may report as early as
    // its launch.
    setup.onEvent = [&events](Json event) { events.push_back(std::move(event)); };
    return setup;
}

}  // namespace

Protocol::Protocol(HeadlessGame::Setup setup) : game_(recordedIn(events_, std::move(setup))) {}

Json Protocol::answer(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    try {
        Json answer = run(command, words);
        answer["ok"] = true;
        return answer;
    } catch (const BadCommand& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Protocol::run(const std::string& command, std::istream& arguments) {
    const auto bare = [&](std::string_view name) {
        // The arguments are read only when the name matches, so comparing one name after another
        // leaves them untouched for the command that needs them.
        if (command == name) require(rest(arguments).empty(), command + " takes no arguments");
        return command == name;
    };
    if (bare("tree")) return {{"root", describeTree(game_.stage())}};
    if (bare("state")) return state();
    if (bare("hint")) return hint();
    // Hands over the events and starts an empty list in one step, so each event is given out once.
    if (bare("log")) return {{"events", std::exchange(events_, Json::array())}};

    if (command == "wait") {
        game_.wait(readTime(arguments));
    } else if (command == "down") {
        game_.down(readPoint(arguments));
    } else if (command == "move") {
        game_.move(readPoint(arguments));
    } else if (command == "up") {
        game_.up(readPoint(arguments));
    } else if (bare("leave")) {
        game_.leave();
    } else if (command == "key") {
        require(rest(arguments) == "back", "the only key is back");
        game_.back();
    } else if (bare("pause")) {
        game_.pause();
    } else if (bare("resume")) {
        game_.resume();
    } else if (command == "shot") {
        const std::string file = rest(arguments);
        require(game_.shot(file), "cannot write '" + file + "'");
    } else {
        // An unknown word fails here, an empty line too, as the command ''. "quit now" fails
        // earlier, inside bare, with the complaint about arguments.
        require(bare("quit"), "unknown command '" + command + "'");
        game_.quit();
    }
    // Commands with nothing to tell answer with just "ok".
    return Json::object();
}

Json Protocol::state() const {
    const shell::Shell& shell = game_.shell();
    const auto view = shell.view();
    const core::LevelSave level = shell.levelSave();
    // A view or level save that does not exist is given as null, so the four keys are present in
    // every answer.
    return {{"screen", shell.screen()},
            {"view", view ? Json(*view) : Json()},
            {"saved", shell.saved()},
            {"level", level ? *level : Json()}};
}

Json Protocol::hint() const {
    const room::HintPreview hint = game_.shell().wouldHint();
    return {{"kind", hint.kind}, {"number", hint.number}};
}

}  // namespace vaultmere::driver
