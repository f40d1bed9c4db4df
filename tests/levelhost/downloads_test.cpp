// Fetching one level: fallbacks, bad replies, failed writes, outdated files and the badges' queue.
#include "levelhost/fixture.h"

namespace vaultmere::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Downloads = LevelHostTest;

// Gives versions by level, as in <L15>2</L15>. A stored file is outdated when its number here is
// above the saved one, which counts as 1 when the save has none.
constexpr const char* versionList = "/levels/LevelVersionCheck.xml";
constexpr const char* releasedList = "/levels/OnlineReleaseLevel.xml";

TEST_F(Downloads, TheFallbackServerIsAskedAfterANotFound) {
    serve(11);
    backend.answer("/levels/Game11.vpk", 404);
    // Opening a level also fetches the one after it in the background. With 12 stored, only the
    // requests for 11 are left to compare.
    install(12);
    start();
    open(11);
    EXPECT_THAT(levelRequests(), ElementsAre("/levels/Game11.vpk", "/fallback/levels/Game11.vpk"));
    EXPECT_THAT(analytics(), Contains("CLOUD_SERVER"));
}

TEST_F(Downloads, ABadReplyStoresNothingAndCanBeRetried) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        // How many requests the round adds: only a 404 sends the game on to the fallback server,
        // so every other failure costs one.
        std::size_t requests;
    };
    const std::vector<Case> cases{
        {"missing on both servers", 404, "", 2},
        {"a server error", 500, tinyRoom(), 1},
        {"half a package", 200, tinyRoom().substr(0, tinyRoom().size() / 2), 1},
        {"an error page", 200, "<html>Please sign in</html>", 1},
        {"a package that is no level", 200, desktop::readFile(NO_LEVEL).value(), 1},
    };
    // Version 4 may enter the save only together with a good file. Until then L11 must read as 1,
    // whether by its value or by its absence.
    backend.answer(versionList, 200, "<v><L11>4</L11></v>");
    start();
    for (const Case& reply : cases) {
        SCOPED_TRACE(reply.what);
        const std::size_t before = levelRequests().size();
        backend.answer(levelFiles, reply.status, reply.body);
        // The first round opens the level by its tile. Later rounds start on the failure page that
        // the round before left, and retry from there.
        game.tap(before == 0 ? "L11" : "refresBtn");
        game.wait(1s);
        EXPECT_TRUE(game.shown("txtInfo1") && game.touchable("Homebtn"));
        EXPECT_THAT(levelRequests(), SizeIs(before + reply.requests));
        EXPECT_FALSE(stored(11));
        EXPECT_EQ(game.saved().value("L11", 1), 1);
    }
    backend.answer(levelFiles, 200, tinyRoom());
    game.tap("refresBtn");
    game.wait(1s);
    EXPECT_EQ(game.view(), "start");
    EXPECT_EQ(game.saved()["L11"], 4);
}

TEST_F(Downloads, ABadReplyLeavesAFileThatHasArrivedMeanwhile) {
    backend.answer(levelFiles, 200, "<html>Please sign in</html>");
    // This key skips the question before a download, so the tap on the badge sends the request at
    // once.
    start({{"level_download_conform", true}});
    game.tap("d11");
    // The file appears after the request and before its reply is handled. Cleaning up after the
    // bad reply must not take it away.
    install(11);
    game.wait(1s);
    EXPECT_THAT(levelRequests(), SizeIs(1));
    EXPECT_EQ(game.read(fileOf(11)), tinyRoom());
}

TEST_F(Downloads, ARefusedConnectionIsAFailureWithoutFallback) {
    serve(11);
    // Nothing is expected to listen on port 1, so the connection is refused. The backend could
    // serve level 11, and its empty request list shows that no other server was tried.
    game.settings["levels"]["server_path"] = "http://127.0.0.1:1/";
    start();
    tapTile(11);
    game.wait(1s);
    EXPECT_TRUE(game.shown("refresBtn"));
    EXPECT_THAT(levelRequests(), IsEmpty());
}

TEST_F(Downloads, AFailedWriteIsAFailedDownload) {
    serve(11);
    // A folder with something in it takes the file's name, so the good reply cannot be written.
    // One request shows that a failed write does not lead to the fallback server.
    std::filesystem::create_directories(game.folder() / fileOf(11) / "in the way");
    start();
    tapTile(11);
    game.wait(5s);
    EXPECT_TRUE(game.shown("refresBtn"));
    EXPECT_THAT(levelRequests(), SizeIs(1));
}

TEST_F(Downloads, HomeAbandonsADownloadThatHangs) {
    withhold(11);
    start();
    tapTile(11);
    // The reply is held back, so the clock has to run on with the request still open.
    game.waitWithoutReplies(26s);
    EXPECT_TRUE(game.shown("weak"));
    game.tap("Homebtn");
    // The reply comes in only after the player has left. It must neither store the file nor move
    // the game off the level select.
    release();
    game.wait(5s);
    EXPECT_EQ(game.screen(), "gameselection");
    EXPECT_FALSE(stored(11));
}

TEST_F(Downloads, TheBackgroundDownloadLeavesAnotherLevelsBarAlone) {
    install(20);
    serve(21);
    withhold(30);
    start();
    tapTile(20);
    // Level 20 is stored and opens without a download, while 21 is requested in the background.
    // Its reply is not handed over yet, which the assertion below makes sure of.
    game.waitWithoutReplies(1s);
    leaveByBackKey();
    ASSERT_FALSE(stored(21));

    tapTile(30);
    // Now the reply for 21 is handled while 30 is still withheld. The bar belongs to 30 and must
    // stay on its first frame.
    game.wait(1ms);
    EXPECT_TRUE(stored(21));
    EXPECT_EQ(game.state("LoaderBar"), 1);
}

TEST_F(Downloads, AnOutdatedFileIsReplacedOnce) {
    for (const int level : {13, 14, 15}) install(level);
    serve(15);
    // Only 15 is outdated: "soon" is no number, 1 is no higher than the version assumed for 14,
    // and the spaces around 2 do not matter.
    backend.answer(versionList, 200, "<v><L1>9</L1><L13>soon</L13><L14>1</L14><L15> 2 </L15></v>");
    start({{"download_completedArr", {15}}});
    EXPECT_TRUE(stored(13) && stored(14));
    EXPECT_EQ(game.state("d15"), 1);

    open(15);
    game.quit();
    // The save exists by now, so this start changes nothing in it. It holds version 2, equal to
    // the list's, and the new file is kept.
    start();
    EXPECT_EQ(game.saved()["L15"], 2);
    EXPECT_EQ(game.state("d15"), 3);
}

TEST_F(Downloads, BadListsChangeNothing) {
    install(15);
    // The root is never closed, so this list is refused as a whole. The list of released levels is
    // read independently and still gives 45.
    backend.answer(versionList, 200, "<v><L15>2</L15>");
    backend.answer(releasedList, 200, R"(<r><onlinelevel_released id="45"/></r>)");
    start();
    EXPECT_EQ(game.saved()["onlineLevel_released"], 45);

    // Well-formed this time, but sent with an error status. Had it been believed, the stored file
    // of level 15 would be gone at the end.
    backend.answer(versionList, 500, "<v><L15>2</L15></v>");
    for (const char* reply :
         {"<r/>", R"(<r><onlinelevel_released id="4x"/></r>)", R"(<r><onlinelevel_released id="4"/>)"}) {
        backend.answer(releasedList, 200, reply);
        start();
        EXPECT_EQ(game.saved()["onlineLevel_released"], 45) << reply;
    }
    EXPECT_TRUE(stored(15));
}

TEST_F(Downloads, BadgesAreFetchedInTheOrderOfTheTaps) {
    serve(11, 15);
    start();
    game.tap("d14");
    game.tap("level_load_popup/chk_box");
    // Declines level 14 with the box ticked. The box holds for the badges tapped below, which ask
    // nothing more.
    game.tap("level_load_popup/no_btn");
    EXPECT_EQ(game.state("d14"), 1);

    // The second tap on 13 adds nothing to the queue, and level 5 is built in. That leaves 13, 11
    // and 12, fetched and recorded in this order.
    for (const char* badge : {"d13", "d11", "d13", "d5", "d12"}) game.tap(badge);
    EXPECT_EQ(game.state("d12"), 2);
    game.wait(1s);
    EXPECT_THAT(levelRequests(), ElementsAre("/levels/Game13.vpk", "/levels/Game11.vpk", "/levels/Game12.vpk"));
    EXPECT_EQ(game.state("d12"), 3);
    EXPECT_EQ(game.readJson("vaultmere3.conf")["download_completedArr"], Json({13, 11, 12}));
}

TEST_F(Downloads, AFailedBadgeWaitsForTheNetworkToComeBack) {
    // Level 11 is not served and fails. Level 12 could be fetched all along, but waits in the
    // queue behind it.
    serve(12);
    start({{"level_download_conform", true}});
    game.tap("d11");
    game.wait(1s);
    game.tap("d12");
    setOnline(false);
    game.tap("nointernet_popup/close_btn");
    // A badge tapped offline brings up the popup and is not queued, so 13 stays away later
    // although it is served by then.
    game.tap("d13");
    game.tap("nointernet_popup/close_btn");
    EXPECT_EQ(game.state("d11"), 2);
    EXPECT_FALSE(stored(12));

    serve(11, 13);
    setOnline(true);
    EXPECT_TRUE(stored(11) && stored(12));
    EXPECT_FALSE(stored(13));
}

}  // namespace
}  // namespace vaultmere::test
