// The starting points and small steps that the economy's tests share.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "core/saved_state.h"
#include "support/walker.h"

namespace vaultmere::test {

/// An expert with 50 coins who has had the free highlight on another level, and today's gift.
inline void install(Game& game, const Json& changes = Json::object()) {
    Json state{{"tcoin", 50},   {"Begpop_var", true},         {"Beginner_var", true},       {"Expert_var", true},
               {"freeGlow", 2}, {"initialGliter_show", true}, {"gift_Timer_checked", false}};
    state.update(changes);
    game.write(core::SavedState::file, toText(state));
}

/// Settings for adverts with consent already given, and whatever else the stand-in is to do.
inline Json withAdverts(Json behaviour = Json::object()) {
    Json settings;
    behaviour["supported"] = true;
    settings["standins"]["adverts"] = behaviour;
    settings["standins"]["consent"]["status"] = "obtained";
    return settings;
}

inline void startLevel(Game& game) {
    Walker walker(game, 1);
    walker.enter();
    walker.play("tap play_btn btn btclose object1");
}

inline Json onDisk(const Game& game, const std::string& key) {
    return game.readJson(core::SavedState::file).value(key, Json());
}

inline int coins(const Game& game) {
    return game.saved().at("tcoin");
}

inline long advertEvents(const Game& game, const std::string& kind, const std::string& action) {
    const std::vector<Json> events = game.events("advert");
    return std::count_if(events.begin(), events.end(), [&](const Json& event) {
        return event.value("kind", "") == kind && event.value("action", "") == action;
    });
}

inline void sitThroughAdvert(Game& game) {
    game.wait(6s);
    game.tap("houseAdvert/btnClose");
    game.wait(1s);
}

/// Taps one spot several times within a moment, whatever comes to lie there.
inline void hammer(Game& game, std::string_view path) {
    const Point spot = game.touchPoint(path);
    for (int tap = 0; tap < 4; ++tap) {
        game.tap(spot);
        game.wait(40ms);
    }
}

}  // namespace vaultmere::test
