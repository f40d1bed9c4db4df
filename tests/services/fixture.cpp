#include "services/fixture.h"

#include "support/tiny_room.h"

namespace vaultmere::test {

ServicesTest::ServicesTest() {
    for (Game* installation : {&game, &other}) {
        installation->settings["backend"] = backend.address();
        installation->settings["standins"]["folder"] = shared.path().string();
        installation->bundle("Game2.vpk", TINY_ROOM);
    }
    // Level 11 is on the server alone, so opening it includes a download, while level 2 is
    // installed.
    backend.put("Game11.vpk", desktop::readFile(TINY_ROOM).value());
}

void ServicesTest::launch(Game& who, const Json& saved) {
    who.kill();
    Json state = who.readJson(stateFile);
    if (state.is_null()) state = {{"tcoin", 50}, {"Beginner_var", true}, {"Begpop_var", true}};
    // Replaces whole top-level values and keeps the rest of an earlier run's state; the defaults
    // above serve a first launch.
    state.update(saved);
    who.write(stateFile, toText(state));
    who.launchToTitle();
    who.wait(3s);
}

void ServicesTest::start(Game& who, const Json& saved) {
    launch(who, saved);
    if (who.shown("Daily_Gift")) who.clip("Daily_Gift").hide();
}

void ServicesTest::signIn(Game& who) {
    who.tap("set_mc");
    who.tap("gplayLogin");
    who.wait(2s);
}

void ServicesTest::open(Game& who, int level) {
    if (who.screen() == "title1") who.tap("play_mc");
    who.tap("L" + std::to_string(level));
    who.waitUntil([&] { return who.touchable("play_btn"); });
}

void ServicesTest::solveTinyRoom(Game& who) {
    // The qualifier matters: without it the member would call itself for ever.
    test::solveTinyRoom(who);
    who.wait(2s);
}

std::vector<Json> ServicesTest::logged(const Game& who, const std::string& name) {
    std::vector<Json> parameters;
    for (const Json& event : who.events("analytics")) {
        if (event.at("name") == name) parameters.push_back(event.at("parameters"));
    }
    return parameters;
}

std::string ServicesTest::sample(const std::string& name) {
    return desktop::readFile(std::filesystem::path(SAMPLE_PROMOTIONS) / name).value();
}

Json ServicesTest::readShared(const std::string& name) const {
    // A file that is missing or cannot be parsed reads as an empty object.
    return parseJson(desktop::readFile(shared.path() / name).value_or("")).value_or(Json::object());
}

void ServicesTest::writeShared(const std::string& name, const Json& content) {
    ASSERT_TRUE(desktop::replaceFile(shared.path() / name, toText(content)));
}

}  // namespace vaultmere::test
