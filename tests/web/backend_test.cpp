// The development backend, asked at the addresses that the default settings name.
#include <gmock/gmock.h>

#include "desktop/settings_file.h"
#include "desktop/web_client.h"
#include "support/test_backend.h"

namespace vaultmere::backend {
namespace {

using testing::HasSubstr;
using testing::Not;

// Runs a test server and a real web client against each other to check which levels, lists and
// errors the server gives. Each request goes from a settings key to an address, through the
// client, and comes back as a Reply that is waited for before the test goes on.
class BackendTest : public testing::Test {
protected:
    platform::Reply get(std::string_view baseKey, std::string_view file) {
        platform::Reply answer;
        // Held in a variable because dropping the transfer cancels the request, and answer would
        // stay empty.
        const auto transfer = web.send(
            {.url = settings.address(baseKey, file), .onReply = [&](const platform::Reply& reply) { answer = reply; }});
        for (; web.busy(); web.poll()) web.await(std::chrono::seconds(1));
        return answer;
    }
    platform::Reply level(std::string_view file) { return get("levels.server_path", file); }

    // Declared before settings, which needs its address: members are built in this order.
    test::TestBackend backend;
    core::Settings settings =
        *core::Settings::parse(desktop::readFile(desktop::bundleFolder() / core::Settings::defaultsFile).value(),
                               toText({{"backend", backend.address()}}));
    desktop::EventSink events;
    desktop::WebClient web{events};
};

TEST_F(BackendTest, ServesTheFoldersLevelsAndNothingElse) {
    backend.put("Game11.vpk", "eleven");
    backend.put("notes.txt", "private");
    EXPECT_TRUE(get("network.probe", "").ok);
    EXPECT_EQ(level("Game11.vpk").body, "eleven");
    EXPECT_EQ(get("levels.new_server_path", "Game11.vpk").body, "eleven");
    // notes.txt does lie in the folder, yet gets the same 404 as a level that does not.
    for (const char* file : {"Game12.vpk", "notes.txt", "..%2F..%2Fetc%2Fpasswd", ""}) {
        EXPECT_EQ(level(file).status, 404) << file;
    }
}

TEST_F(BackendTest, ListsDescribeTheFolderUnlessItHoldsItsOwn) {
    // An empty package is enough, as the lists take the 42 from its name.
    backend.put("Game42.vpk", "");
    EXPECT_THAT(level("OnlineReleaseLevel.xml").body, HasSubstr(R"(<onlinelevel_released id="42"/>)"));
    EXPECT_THAT(level("LevelVersionCheck.xml").body, testing::AllOf(HasSubstr("<L42>1</L42>"), Not(HasSubstr("L41"))));

    backend.put("LevelVersionCheck.xml", "<mine/>");
    EXPECT_EQ(level("LevelVersionCheck.xml").body, "<mine/>");
    // A set answer wins even over the folder's own list, which is still there.
    backend.answer("/levels/.*", 503);
    EXPECT_EQ(level("LevelVersionCheck.xml").status, 503);
}

TEST_F(BackendTest, TwoServersNeverShareAPort) {
    EXPECT_NE(Server().address(), backend.address());
    const int taken = std::stoi(backend.address().substr(backend.address().rfind(':') + 1));
    EXPECT_THROW(Server{taken}, std::runtime_error);
}

}  // namespace
}  // namespace vaultmere::backend
