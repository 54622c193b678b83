#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "content/Scenes.h"
#include "core/MyDataBase.h"
#include "platform/CurlHttpClient.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "support/LocalHttpServer.h"
#include "support/Recorder.h"

using platform::Log;
using testing_support::kFrame;
using testing_support::LocalHttpServer;

namespace {

using Clock = std::chrono::steady_clock;

// A game with the real HTTP backend and an uploader pointed at a local server.
class MyDataBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        engine->services->http = std::make_unique<platform::CurlHttpClient>();
        db = engine->CreateObject("MyDataBase")->AddComponent<MyDataBase>();
        db->statisticsHost = server.BaseUrl();
    }
    void TearDown() override { Log::SetEcho(true); }

    // Runs frames (bounded) until no report is in flight.
    bool RunUntilReportsDone() {
        const auto giveUp = Clock::now() + std::chrono::seconds(5);
        while (db->IsRoutineRunning("Send_level") && Clock::now() < giveUp) {
            engine->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return !db->IsRoutineRunning("Send_level");
    }

    LocalHttpServer server;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    MyDataBase* db = nullptr;
};

}  // namespace

TEST_F(MyDataBaseTest, FirstStageIsReportedAsAForm) {
    db->CompleteStage(1);
    ASSERT_TRUE(RunUntilReportsDone());
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "POST /tarvoStatistic_data.php HTTP/1.1");
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body, "Send_mob_level=true&id=1");
    EXPECT_EQ(db->stage, 1);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(MyDataBaseTest, FailedReportLogsOneLineWithoutTheRequest) {
    struct Case {
        const char* what;
        std::string host;
        int answer;
        std::string line;  // a part of the one line logged
    };
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testing_support::UnusedLocalPort()) + "/";
    const Case cases[] = {
        {"server error", server.BaseUrl(), 500, "HTTP 500"},
        {"refused", refused, 200, "127.0.0.1"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        db->statisticsHost = c.host;
        server.AnswerWith(c.answer);
        db->CompleteStage(2);
        ASSERT_TRUE(RunUntilReportsDone()) << c.what;
        ASSERT_EQ(Log::Lines().size(), 1u) << c.what;
        const std::string& line = Log::Lines()[0];
        EXPECT_NE(line.find(c.line), std::string::npos) << c.what << ": " << line;
        EXPECT_EQ(line.find("tarvoStatistic"), std::string::npos) << line;
        EXPECT_EQ(line.find("Send_mob_level"), std::string::npos) << line;
    }
}

TEST_F(MyDataBaseTest, ReportsInQuickSuccessionEachCarryTheirOwnStage) {
    db->CompleteStage(1);
    db->CompleteStage(2);
    ASSERT_TRUE(RunUntilReportsDone());
    std::vector<std::string> bodies;
    for (auto& request : server.Requests()) bodies.push_back(request.body);
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies,
              (std::vector<std::string>{"Send_mob_level=true&id=1", "Send_mob_level=true&id=2"}));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(MyDataBaseTest, FramesGoOnWhileTheServerHoldsTheReport) {
    server.HoldFor(10);
    db->CompleteStage(3);
    ASSERT_TRUE(server.WaitForRequests(1));
    const auto frameBefore = engine->time.frameCount;
    for (int i = 0; i < 60; ++i) engine->Step(kFrame);
    EXPECT_EQ(engine->time.frameCount, frameBefore + 60);
    EXPECT_TRUE(db->IsRoutineRunning("Send_level"));  // 60 frames passed, the answer did not
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(MyDataBaseTest, ExitCancelsAHeldReportWithinASecond) {
    server.HoldFor(30);
    db->CompleteStage(4);
    ASSERT_TRUE(server.WaitForRequests(1));
    engine->Step(kFrame);
    const auto start = Clock::now();
    engine.reset();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST(MyDataBaseHost, EndpointIsTheHostRootOrNothing) {
    struct Case {
        std::string host;
        std::string endpoint;  // empty: refused
    };
    const Case cases[] = {
        {"https://stats.example.org", "https://stats.example.org/tarvoStatistic_data.php"},
        {"https://stats.example.org/", "https://stats.example.org/tarvoStatistic_data.php"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/tarvoStatistic_data.php"},
        {"https://[::1]:443", "https://[::1]:443/tarvoStatistic_data.php"},
        {"", ""},
        {"stats.example.org", ""},
        {"ftp://stats.example.org", ""},
        {"https://", ""},
        {"https:///", ""},
        {"https://stats.example.org//", ""},
        {"https://stats.example.org/admin", ""},
        {"https://stats.example.org?x=1", ""},
        {"https://stats.example.org#x", ""},
        {"https://user:secret@stats.example.org", ""},
        {"https://stats.example.org\r\nX: y", ""},
        {"https://stats example.org", ""},
        {"https://stats.example.org\\evil", ""},
        {"https://stats.example.org%2Fevil", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyDataBase::EndpointFor(c.host).value_or(""), c.endpoint) << c.host;
}

// With the recording client nothing leaves the machine; a host that cannot be used skips the
// report with one line and no request.
TEST(MyDataBaseHost, UnusableHostSkipsEachReportWithOneLine) {
    Log::SetEcho(false);
    for (const char* host : {"", "https://stats.example.org/other"}) {
        Log::Clear();
        platform::Engine engine;
        auto* db = engine.CreateObject("MyDataBase")->AddComponent<MyDataBase>();
        db->statisticsHost = host;
        db->CompleteStage(1);
        db->CompleteStage(2);
        auto& http = dynamic_cast<platform::RecordingHttpClient&>(*engine.services->http);
        EXPECT_TRUE(http.Requests().empty()) << host;
        EXPECT_EQ(Log::Lines().size(), 2u) << host;
        EXPECT_EQ(Log::Lines()[0].find("other"), std::string::npos) << Log::Lines()[0];
    }
    Log::SetEcho(true);
}

TEST(MyDataBaseHost, LoaderSceneHandsTheSettingToAPersistentUploader) {
    platform::Engine engine;
    GameSettings settings;
    settings.statisticsHost = "https://stats.example.org";
    content::RegisterScenes(engine, settings);
    engine.LoadScene("Loader");
    engine.Step(kFrame);
    ASSERT_NE(MyDataBase::instance, nullptr);
    EXPECT_EQ(MyDataBase::instance->statisticsHost, settings.statisticsHost);
    engine.LoadScene("Loader");  // the duplicate of a second visit destroys itself
    engine.Step(kFrame);
    engine.Step(kFrame);
    int uploaders = 0;
    for (auto* root : engine.Roots()) uploaders += root->name == "MyDataBase";
    EXPECT_EQ(uploaders, 1);
}
