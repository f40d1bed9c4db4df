/*
 * Runs a game against a local backend that plays the level server, so that a test decides which
 * levels are served, missing or slow. Replies are set up first, with serve() or withhold();
 * start() then writes the save, launches and ends on the level select, from where open(), solve()
 * and complete() go on. All withheld replies wait for one gate, which release() opens for good.
 * The destructor opens it as well, so that no handler is still waiting when the backend goes.
 */
#include "levelhost/fixture.h"

#include "levelhost/level_grid.h"

namespace vaultmere::test {

LevelHostTest::LevelHostTest() : game(Json{{"backend", backend.address()}}) {
    game.settings["economy"]["timeServer"] = "";  // Or the next daily gift would fall due.
    game.bundle(fileOf(1), TINY_ROOM);
}

LevelHostTest::~LevelHostTest() {
    release();
}

const std::string& LevelHostTest::tinyRoom() {
    static const std::string bytes = desktop::readFile(TINY_ROOM).value();
    return bytes;
}

void LevelHostTest::serve(int first, int last) {
    for (int level = first; level <= last; ++level) backend.put(fileOf(level), tinyRoom());
}

void LevelHostTest::withhold(int level) {
    // The handler keeps its own copy of the shared future, so it does not depend on the fixture's
    // member.
    backend.route("/levels/" + fileOf(level), [opened = opened_](const backend::Request&) {
        opened.wait();
        return backend::Response{.body = tinyRoom()};
    });
}

void LevelHostTest::release() {
    // A promise can be set only once and throws the second time, while a test may call release()
    // before the destructor does.
    if (!std::exchange(released_, true)) gate_.set_value();
}

std::vector<std::string> LevelHostTest::levelRequests() const {
    std::vector<std::string> paths;
    for (const backend::Request& request : backend.requests(levelFiles)) paths.push_back(request.path);
    return paths;
}

void LevelHostTest::setOnline(bool online) {
    backend.answer("/probe", online ? 200 : 503);
    // Gives the game time to probe again and notice the change.
    game.wait(1min);
}

void LevelHostTest::start(Json saved) {
    // Only the first start writes a save. Later ones keep what the game has saved and ignore the
    // argument.
    if (!game.read("vaultmere3.conf")) {
        // A player who is past the first-run choice, and has had the daily gift.
        saved.update({{"tcoin", 50}, {"Begpop_var", true}, {"Beginner_var", true}, {"gift_Timer_checked", false}});
        game.write("vaultmere3.conf", toText(saved));
    }
    game.launchToTitle();
    game.tap("play_mc");
}

void LevelHostTest::leaveByBackKey() {
    game.back();
    game.tap("exit_panel/exit_btn");
    if (game.shown("exit_panel")) game.back();
    game.tap("play_mc");
}

void LevelHostTest::turnTo(int level) {
    const int page = levelhost::LevelGrid::pageOf(level);
    while (game.state("pages") != page) game.tap(game.state("pages") < page ? "nextBtn" : "prevBtn");
}

void LevelHostTest::tapTile(int level) {
    turnTo(level);
    game.tap("L" + std::to_string(level));
}

void LevelHostTest::open(int level) {
    tapTile(level);
    game.waitUntil([this] { return game.touchable("play_btn"); });
}

void LevelHostTest::clearPanel() {
    if (game.shown("RewardBox")) game.tap("RewardBox/clm");
    // The rate-me prompt comes up a moment after the reward is out of the way.
    game.wait(2s);
    if (game.shown("ratemepanel")) game.tap("ratemepanel/no");
}

void LevelHostTest::complete(int level) {
    open(level);
    solve();
    clearPanel();
    game.tap("CongHome");
}

}  // namespace vaultmere::test
