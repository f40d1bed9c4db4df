/*
 * Puts a string of raw bytes where the game reads from outside, such as a save file, a level
 * package, a server's reply or a cloud copy, and then drives a game over it. Each target sets its
 * bytes up before the launch that reads them. Most then share play(), which taps a fixed route,
 * quits and launches again, so that a save written from bad input is read back too. targets()
 * hands the functions out by name.
 */
#include "fuzz/targets.h"

#include "core/saved_state.h"
#include "package/package.h"
#include "package/url_encoding.h"
#include "support/game.h"
#include "support/test_backend.h"

namespace vaultmere::fuzz {
namespace {

using namespace std::chrono_literals;
using test::Game;

constexpr const char* stateFile = core::SavedState::file;
constexpr const char* rangeFile = "File1to20.conf";

/// A returning player, with the tiny room as level 1.
void install(Game& game) {
    game.bundle("Game1.vpk", TINY_ROOM);
    game.write(stateFile, R"({"tcoin": 50, "Begpop_var": true, "Beginner_var": true, "gift_Timer_checked": false})");
}

/// The input decides what is on the screen, so whatever cannot be touched is passed over.
void tapThrough(Game& game, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (!game.touchable(path)) continue;
        game.tap(path);
        game.wait(3s);
    }
}

void launch(Game& game) {
    game.launchToTitle();
    game.wait(3s);
}

/// Plays a level as far as it goes and saves. What was saved must launch again.
void play(Game& game, const char* tile = "L1") {
    launch(game);
    tapThrough(game, {"convert_btn", "Daily_Gift/c1", "Daily_Gift/k1", "play_mc", tile, "continue_btn", "play_btn",
                      "hint_btn", "zoom1", "box/mc", "object1", "backbtn"});
    // A drag needs its own check, as tapThrough() guards taps alone. The door only receives the
    // drop, so being shown is enough.
    if (game.touchable("pos1") && game.shown("door")) game.drag("pos1", "door");
    game.wait(5s);
    tapThrough(game, {"btclose", "RewardBox/clm"});
    game.quit();
    game.launchToTitle();
}

void playWithFile(const std::string& name, const std::string& bytes) {
    Game game;
    install(game);
    // Written after install(), so that input for the state file replaces the returning player's
    // save. For other names that save stays and leads past the first-run choice.
    game.write(name, bytes);
    play(game);
}

void playWithReply(const std::string& paths, const std::string& body) {
    // Declared before the game, so that its address is known for the settings and it outlives the
    // game that calls it.
    test::TestBackend backend;
    backend.answer(paths, 200, body);
    Game game(Json{{"backend", backend.address()}});
    install(game);
    play(game);
}

void state(const std::string& input) {
    playWithFile(stateFile, input);
}

void range(const std::string& input) {
    playWithFile(rangeFile, input);
}

void levelSave(const std::string& input) {
    // Input that does not parse is skipped, since range() already covers broken files. Input
    // {"a":1} is written as {"Game1":{"a":1}}, which makes it the save of the tiny room.
    if (parseJson(input)) playWithFile(rangeFile, R"({"Game1":)" + input + "}");
}

void downloadedPackage(const std::string& input) {
    const auto opened = package::Package::open(input);
    if (!opened) return;
    // Makes and measures every symbol directly, so that none depends on the level putting it on
    // the stage.
    for (const std::string& name : (*opened)->symbolNames()) (*opened)->make(name)->bounds();
    Game game;
    install(game);
    // The input stands as the stored file of level 11, while level 1 stays the tiny room. Hence
    // play() gets the tile L11.
    game.write("Game11.vpk", input);
    play(game, "L11");
}

void xmlReply(const std::string& input) {
    playWithReply(R"(.*\.xml)", input);
}

/// The player's country, and the server's time.
void jsonReply(const std::string& input) {
    playWithReply(R"(/json/|.*/GetDate1\.php)", input);
}

void cloudCopy(const std::string& input) {
    const driver::TemporaryFolder cloud;
    Json accounts;
    accounts["Player"]["vaultmere3"]["payload"] = input;
    if (!desktop::replaceFile(cloud.path() / "saved-games.json", toText(accounts))) {
        throw std::runtime_error("cannot write the cloud copy");
    }
    Game game;
    game.settings["standins"]["folder"] = cloud.path().string();
    install(game);
    launch(game);
    tapThrough(game, {"set_mc", "gplayLogin", "settMC/LoadcloudSave", "SYNC_POP/LoadcloudSave", "alert/yes"});
    // play() launches for itself, so this launch ends first and the next one starts from whatever
    // the cloud copy left behind.
    game.quit();
    play(game);
}

void referrer(const std::string& input) {
    Game game;
    // Encoded, so that bytes with a meaning in a query, such as & and =, stay part of the value.
    game.settings["standins"]["referrer"] = urlEncoded(input);
    install(game);
    launch(game);
}

}  // namespace

std::map<std::string, Target> targets() {
    return {{"state", state},  {"range", range},    {"level-save", levelSave}, {"package", downloadedPackage},
            {"xml", xmlReply}, {"json", jsonReply}, {"cloud", cloudCopy},      {"referrer", referrer}};
}

}  // namespace vaultmere::fuzz
