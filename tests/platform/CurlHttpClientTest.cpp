/*
 * Sends real HTTP requests to a server on this machine and checks how the client sorts, bounds and
 * cancels them. PostForm starts a request, and its callback runs later inside Poll on the polling
 * thread, so tests must keep polling until a result appears. The fixture pairs one server with one
 * client; the server can be told which status and body to give and how long to hold an answer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/CurlHttpClient.h"
#include "support/LocalHttpServer.h"

using namespace platform;
using testing_support::LocalHttpServer;
using testing_support::UnusedLocalPort;

namespace {

using Clock = std::chrono::steady_clock;
using Kind = HttpResult::Kind;

// Polls as the frame loop would, for a bounded while, until the answer is in.
std::optional<HttpResult> PollFor(HttpClient& client, const std::optional<HttpResult>& result,
                                  double maxSeconds = 5) {
    // The result comes in by reference because the callback fills the caller's variable while this
    // loop polls. If time runs out it is still empty, and the callers' ASSERT_TRUE fails instead
    // of hanging.
    const auto giveUp = Clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!result && Clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return result;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class CurlHttpTest : public ::testing::Test {
protected:
    // Posts and waits for the answer on this thread.
    std::optional<HttpResult> Post(const std::string& url, float timeout = 5) {
        std::optional<HttpResult> result;
        client->PostForm(url, {{"a", "1"}, {"b", "x y"}}, timeout,
                         [&](const HttpResult& r) { result = r; });
        return PollFor(*client, result);
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to. It
    // sits behind a pointer so that a test can destroy it early.
    LocalHttpServer server;
    std::unique_ptr<CurlHttpClient> client = std::make_unique<CurlHttpClient>();
};

}  // namespace

TEST_F(CurlHttpTest, PostsAnEncodedFormAndHandsTheAnswerToPoll) {
    std::optional<HttpResult> result;
    const auto caller = std::this_thread::get_id();
    std::thread::id ranOn;
    client->PostForm(server.BaseUrl() + "score", {{"a", "1"}, {"b", "x y"}}, 5,
                     [&](const HttpResult& r) {
                         ranOn = std::this_thread::get_id();
                         result = r;
                     });
    ASSERT_TRUE(PollFor(*client, result));
    EXPECT_EQ(result->kind, Kind::Success);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "ok");
    // The callback must run on the thread that polls, so game code needs no locking in it.
    EXPECT_EQ(ranOn, caller);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "POST /score HTTP/1.1");
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    // Form encoding writes the space in "x y" as a plus sign.
    EXPECT_EQ(requests[0].body, "a=1&b=x+y");
}

TEST_F(CurlHttpTest, ConnectionAndProtocolErrorsAreToldApart) {
    struct Case {
        const char* what;
        std::string url;
        int answer;
        double hold;
        float timeout;
        Kind kind;
        int status;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedLocalPort()) + "/";
    const std::string plain = "https://127.0.0.1:" + std::to_string(server.Port()) + "/";
    // An HTTP status outside the 2xx range is a protocol error that keeps its status, and the 302
    // row shows that redirects are not followed. Failures without an HTTP answer, including a URL
    // of another scheme, are connection errors with status 0.
    const Case cases[] = {
        {"200", server.BaseUrl(), 200, 0, 5, Kind::Success, 200},
        {"500", server.BaseUrl(), 500, 0, 5, Kind::ProtocolError, 500},
        {"404", server.BaseUrl(), 404, 0, 5, Kind::ProtocolError, 404},
        {"302", server.BaseUrl(), 302, 0, 5, Kind::ProtocolError, 302},
        {"204", server.BaseUrl(), 204, 0, 5, Kind::Success, 204},
        {"refused", refused, 200, 0, 5, Kind::ConnectionError, 0},
        {"TLS to a plain server", plain, 200, 0, 5, Kind::ConnectionError, 0},
        {"not http", "file:///etc/passwd", 200, 0, 5, Kind::ConnectionError, 0},
        {"timeout", server.BaseUrl(), 200, 3, 0.3f, Kind::ConnectionError, 0},  // last: holds
    };
    for (const Case& c : cases) {
        server.AnswerWith(c.answer);
        server.HoldFor(c.hold);
        auto result = Post(c.url, c.timeout);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->kind, c.kind) << c.what;
        EXPECT_EQ(result->status, c.status) << c.what;
        // The error text is filled exactly when the request failed.
        EXPECT_EQ(result->error.empty(), c.kind == Kind::Success)
            << c.what << ": " << result->error;
    }
}

// An answer past the 64 KB the game keeps is not read to its end.
TEST_F(CurlHttpTest, AHugeAnswerIsCutAtTheBoundAndJudgedByItsStatus) {
    // The server offers 64 MiB and the client keeps 65536 bytes. Reaching the bound ends the
    // transfer but is no failure: the status 200 already received decides the kind.
    server.AnswerBody(std::string(64 << 20, 'x'));
    auto result = Post(server.BaseUrl(), 5);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, Kind::Success) << result->error;
    EXPECT_EQ(result->body.size(), 64u * 1024);
    EXPECT_FALSE(server.LastAnswerSentWhole());
}

TEST_F(CurlHttpTest, CancelAllLetsGoOfAHeldRequestAtOnce) {
    server.HoldFor(30);
    bool called = false;
    client->PostForm(server.BaseUrl(), {}, 60, [&](const HttpResult&) { called = true; });
    // Waits until the server holds the request, so the cancel hits one in flight rather than one
    // not yet sent.
    ASSERT_TRUE(server.WaitForRequests(1));
    const auto start = Clock::now();
    client->CancelAll();
    // The server would hold for 30 s and the request allows 60, so a quick return shows that
    // CancelAll waits for neither.
    EXPECT_LT(SecondsSince(start), 1.0);
    // Polls on for about 100 ms, since a callback that slipped past the cancel would show up here.
    for (int i = 0; i < 20; ++i) {
        client->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(called);

    LocalHttpServer other;  // this one is still holding the cancelled request
    auto after = Post(other.BaseUrl());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->kind, Kind::Success);
}

TEST_F(CurlHttpTest, DestroyingTheClientEndsAHeldRequestAtOnce) {
    server.HoldFor(30);
    client->PostForm(server.BaseUrl(), {}, 60, [](const HttpResult&) {});
    ASSERT_TRUE(server.WaitForRequests(1));
    const auto start = Clock::now();
    // The destructor has to break off the transfer itself, as nobody polls any more.
    client.reset();
    EXPECT_LT(SecondsSince(start), 1.0);
}
