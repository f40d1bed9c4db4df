// Tracking and analytics: the forms that reach the backend, the country, and a level's events.
#include "services/fixture.h"

namespace vaultmere::test {
namespace {

using namespace testing;

using Reporting = ServicesTest;
using Fields = std::map<std::string, std::string>;

// One map, form, grows along with the game: what an earlier request carried is expected again in
// the later ones, and the whole map is compared, so an extra field fails as well.
TEST_F(Reporting, TheBackendGetsEachFormWithTheFieldsOfThoseBefore) {
    start(game);
    const auto logins = backend.requests(".*/DailyActiveUsers/track_login.php");
    ASSERT_THAT(logins, SizeIs(1));
    // The identifier is taken from the first request and then expected in all the others, later
    // also as player_id.
    const std::string device = logins[0].fields.at("username");
    Fields form{{"username", device}, {"game", "vaultmere_mystery_3"}, {"country", "Localhost"}};
    EXPECT_EQ(logins[0].method, "POST");
    EXPECT_EQ(logins[0].fields, form);
    EXPECT_EQ(backend.requests(".*/track_install_desktop.php").at(0).fields, form);

    open(game, 2);
    game.wait(1s);
    form.insert({{"level", "2"}, {"action", "started"}});
    EXPECT_EQ(backend.requests(".*/track_level.php").at(0).fields, form);
    form.insert({{"player_id", device}, {"progress", "1"}, {"game_name", "vaultmere_mystery_3"}});
    // A function, so that each check asks the backend for the requests received up to then.
    const auto progress = [&] { return backend.requests(".*/UpdateProgress/allGames_update_progress.php"); };
    EXPECT_THAT(progress(), Contains(Field(&backend::Request::fields, form)));

    solveTinyRoom(game);
    // Assigned rather than inserted, since insert leaves a key that exists already unchanged.
    form["action"] = "completed";
    form["progress"] = "100";
    EXPECT_THAT(progress(), Contains(Field(&backend::Request::fields, form)));

    start(game);
    EXPECT_THAT(backend.requests(".*/track_login.php"), SizeIs(2));
    // The second start logs in again but does not report another install.
    EXPECT_THAT(backend.requests(".*/track_install_.*"), SizeIs(1));
}

TEST_F(Reporting, TheCountryIsWhatTheLookupCouldTell) {
    // A reply that is no JSON gives "Null". One that is JSON but names no country gives
    // "undefined", even if it is an array and not an object.
    for (const auto& [reply, country] : Fields{{"<html>", "Null"}, {"{}", "undefined"}, {"[1]", "undefined"}}) {
        backend.answer("/json/", 200, reply);
        start(game);
        // The requests of all rounds pile up, so the last one belongs to this reply.
        EXPECT_EQ(backend.requests(".*/track_login.php").back().fields.at("country"), country) << reply;
    }
}

TEST_F(Reporting, APlayedLevelLeavesItsEventsInTheAnalyticsLog) {
    start(game);
    open(game, 2);
    solveTinyRoom(game);
    EXPECT_THAT(logged(game, "app_open"), ElementsAre(Json({{"value", "Player_Entry"}})));
    EXPECT_THAT(logged(game, "GAME_VERSION").at(0)["item_id"], MatchesRegex("[0-9.]+:Vaultmere Mystery-3"));
    EXPECT_THAT(logged(game, "LEVEL_START"),
                ElementsAre(Json({{"level_name", "2"}, {"content_type", "LEVEL_STARTED"}})));
    // The event is sent even if nothing was spent: 0 coins in level 2.
    EXPECT_THAT(logged(game, "COINS_SPENT"), ElementsAre(Json({{"item_id", "0_in_L2"}})));
    // The same events also reach a log file in the shared folder, not just the game's own event
    // list.
    EXPECT_THAT(desktop::readFile(shared.path() / "analytics.jsonl"), Optional(HasSubstr("LEVEL_ENDED")));
}

}  // namespace
}  // namespace vaultmere::test
