// The web client against servers on loopback, sound and unsound.
#include "desktop/web_client.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "support/test_backend.h"

namespace vaultmere::desktop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A server for one connection, which sends what it is told when it is told.
class RawServer {
public:
    RawServer() {
        // The port is left at zero, which asks the system for a free one; getsockname then writes
        // the chosen port back into address for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* general = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(listener_, general, size) == 0 && listen(listener_, 1) == 0);
        getsockname(listener_, general, &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~RawServer() {
        close(connection_);
        close(listener_);
    }

    // The listener does not block, so this returns false at once while no client is waiting and
    // can serve as a pollUntil condition. After the first connection it stays true and accepts no
    // other.
    bool accepted() {
        if (connection_ < 0) connection_ = accept(listener_, nullptr, nullptr);
        return connection_ >= 0;
    }
    // Call only once accepted() is true. MSG_NOSIGNAL turns a write to a closed connection into an
    // error instead of a signal that would end the test run.
    void say(std::string_view bytes) const { ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Ends only the sending side, so the client reads all that was said and then the end. A full
    // close with the client's request still unread could reset the connection and lose those
    // bytes.
    void hangUp() const { shutdown(connection_, SHUT_WR); }

    std::string url;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int connection_ = -1;
};

class WebClientTest : public testing::Test {
protected:
    // Each callback adds one line to heard, so a test can compare what came, how often and in what
    // order. A reply without status or body reads "failed 0 ", with the space kept.
    platform::Request noting(const std::string& url) {
        return {
            .url = url,
            .onReply =
                [this](const platform::Reply& reply) {
                    heard.push_back((reply.ok ? "ok " : "failed ") + std::to_string(reply.status) + " " + reply.body);
                },
            .onStatus = [this](int status) { heard.push_back("status " + std::to_string(status)); },
            .onProgress = [this](std::size_t loaded,
                                 std::size_t total) { heard.push_back(fmt::format("{} of {}", loaded, total)); },
        };
    }

    // The wait is cut to 5 ms because a condition may watch something that does not wake the
    // client, such as a RawServer's accept. On a timeout ASSERT_LT leaves only this function, not
    // the calling test.
    void pollUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            web.await(5ms);
            web.poll();
        }
    }
    void finish() {
        pollUntil([this] { return !web.busy(); });
    }

    // Declared before the client so that it outlives it, since the callbacks write here.
    std::vector<std::string> heard;
    EventSink events;
    WebClient web{events};
    test::TestBackend backend;
};

TEST_F(WebClientTest, ReportsStatusAndProgressWhileTheBodyIsOnItsWay) {
    RawServer server;
    const auto transfer = web.send(noting(server.url));
    pollUntil([&] { return server.accepted(); });
    server.say("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nab");
    // The rest is held back until the status and "2 of 6" are in; sent sooner, both parts could
    // arrive as one.
    pollUntil([&] { return heard.size() == 2; });
    EXPECT_TRUE(web.busy());

    server.say("cdef");
    finish();
    EXPECT_THAT(heard, ElementsAre("status 200", "2 of 6", "6 of 6", "ok 200 abcdef"));
}

TEST_F(WebClientTest, OnlyAWholeSuccessfulReplyIsOk) {
    backend.answer("/moved", 200, "here");
    // In turn: two bytes of a promised six, a whole reply with an error status, no reply, a
    // redirect to a file, which is not followed, and one to a web address, which is.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nab", "failed 200 ab"},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", "failed 404 no"},
        {"", "failed 0 "},
        {"HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: file:///etc/passwd\r\n\r\n", "failed 302 "},
        {"HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + backend.address() + "/moved\r\n\r\n", "ok 200 here"},
    };
    for (const auto& entry : cases) {
        RawServer server;
        const auto transfer = web.send(noting(server.url));
        pollUntil([&] { return server.accepted(); });
        server.say(entry.first);
        server.hangUp();
        finish();
        // heard is not cleared between cases, so only its last line belongs to this one.
        EXPECT_EQ(heard.back(), entry.second) << entry.first;
    }
}

TEST_F(WebClientTest, AnAddressThatLeadsNowhereFailsOnceAndLater) {
    // The temporary server is gone at the end of this statement, leaving a port where nobody
    // listens.
    const std::string closedPort = RawServer().url;
    for (const std::string& url : std::vector<std::string>{"", "file:///etc/passwd", "http://", closedPort}) {
        SCOPED_TRACE(url);
        heard.clear();
        const auto transfer = web.send(noting(url));
        // Even an address that is bad from the start must not call back from within send.
        EXPECT_THAT(heard, IsEmpty());
        finish();
        // One more poll, to bring out a second report if there were one.
        web.poll();
        EXPECT_THAT(heard, ElementsAre("failed 0 "));
    }
}

TEST_F(WebClientTest, AFormArrivesAsItWasSent) {
    // The space, +, =, & and % all have a meaning in an encoded form, so they arrive intact only
    // if escaped.
    const platform::Form form{{"a name", "1+1=2 & 100%"}, {"word", "ключ\n"}};
    const auto transfer = web.send({backend.address() + "/probe", form});
    finish();
    const auto seen = backend.requests();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].fields, (std::map<std::string, std::string>(form.begin(), form.end())));
}

TEST_F(WebClientTest, ACancelledRequestIsNeverHeardOfAgain) {
    web.send(noting(backend.address() + "/probe")).reset();
    EXPECT_FALSE(web.busy());

    // From inside its own callback, as a download does that turns to the fallback server.
    backend.answer("/missing", 404, "not here");
    std::unique_ptr<platform::Transfer> transfer;
    platform::Request first = noting(backend.address() + "/missing");
    // The assignment destroys the first transfer while its own callback is running. Its "failed
    // 404 not here" must then never be heard, only the three lines of the second request.
    first.onStatus = [&](int) { transfer = web.send(noting(backend.address() + "/probe")); };
    transfer = web.send(first);
    finish();
    EXPECT_THAT(heard, ElementsAre("status 200", "2 of 2", "ok 200 ok"));
}

}  // namespace
}  // namespace vaultmere::desktop
