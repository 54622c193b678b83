#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "platform/AdService.h"
#include "platform/Browser.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "support/Recorder.h"

using namespace platform;
using testing_support::kFrame;

namespace {

// The cast is to a reference, so if Services holds another implementation it throws std::bad_cast
// and the test fails there, rather than going on with a null pointer. The result is valid only
// while the Services object lives.
RecordingHttpClient& Http(Services& services) {
    return dynamic_cast<RecordingHttpClient&>(*services.http);
}

LocalAdService& Ads(Services& services) {
    return dynamic_cast<LocalAdService&>(*services.ads);
}

}  // namespace

TEST(HttpForm, EncodesFieldsInOrder) {
    struct Case {
        FormFields fields;
        std::string encoded;
    };
    // A space becomes a plus, so a real plus has to become %2B to stay distinguishable. Escaping
    // works on UTF-8 bytes with upper-case hex: the two letters of "Ёж" are the four bytes D0 81
    // D0 B6. Fields keep the order given, b before a, and an empty value still keeps its equals
    // sign.
    const Case cases[] = {
        {{}, ""},
        {{{"name", "value"}}, "name=value"},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {{{"player name", "Big Boss"}}, "player+name=Big+Boss"},
        {{{"q", "a&b=c"}}, "q=a%26b%3Dc"},
        {{{"kept", "AZaz09-._~"}}, "kept=AZaz09-._~"},
        {{{"odd", "+%/?#"}}, "odd=%2B%25%2F%3F%23"},
        {{{"empty", ""}}, "empty="},
        {{{"name", "Ёж"}}, "name=%D0%81%D0%B6"},
        {{{"line", "a\nb"}}, "line=a%0Ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeForm(c.fields), c.encoded);
}

TEST(HttpResult, AnswersAreSortedByStatus) {
    struct Case {
        int status;
        HttpResult::Kind kind;
    };
    // The rows sit on the edges of the success range: 199 fails, 200 and 299 succeed. Redirects
    // such as 302 count as protocol errors just like 404 and 503.
    const Case cases[] = {
        {200, HttpResult::Kind::Success},       {204, HttpResult::Kind::Success},
        {299, HttpResult::Kind::Success},       {199, HttpResult::Kind::ProtocolError},
        {302, HttpResult::Kind::ProtocolError}, {399, HttpResult::Kind::ProtocolError},
        {400, HttpResult::Kind::ProtocolError}, {404, HttpResult::Kind::ProtocolError},
        {503, HttpResult::Kind::ProtocolError},
    };
    for (const Case& c : cases) {
        HttpResult r = HttpResult::FromResponse(c.status, "body");
        EXPECT_EQ(r.kind, c.kind) << c.status;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, "body");
        // The error text is present exactly when the result is not a success, while the body is
        // kept either way, so a caller can still read what a failing server sent.
        EXPECT_EQ(r.error.empty(), r.Ok()) << c.status;
    }
    HttpResult down = HttpResult::ConnectionError("timed out");
    EXPECT_EQ(down.kind, HttpResult::Kind::ConnectionError);
    // No response came, so there is no HTTP status to report and zero takes its place.
    EXPECT_EQ(down.status, 0);
    EXPECT_EQ(down.error, "timed out");
}

TEST(HttpClient, CallbackRunsOnTheMainThreadOnlyWhenPumped) {
    Services services;
    RecordingHttpClient& http = Http(services);
    // Holds one thread id per run of the callback, so its size tells how often the callback ran
    // and its content tells where.
    std::vector<std::thread::id> calls;
    HttpResult received;
    http.PostForm("https://example.test/score", {{"score", "12"}}, 5, [&](const HttpResult& r) {
        calls.push_back(std::this_thread::get_id());
        received = r;
    });
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(http.Requests()[0].url, "https://example.test/score");
    EXPECT_EQ(EncodeForm(http.Requests()[0].fields), "score=12");
    EXPECT_EQ(http.Requests()[0].timeoutSeconds, 5);

    services.PumpMainThread(kFrame);
    EXPECT_TRUE(calls.empty()) << "nothing has finished yet";

    // The backend thread is joined before anything is checked, so the finished result is certainly
    // queued and the reads of calls below cannot race with it.
    std::thread backend([&] { EXPECT_TRUE(http.Complete(0, HttpResult::Success(200, "ok"))); });
    backend.join();
    EXPECT_TRUE(calls.empty()) << "finishing on another thread must not run the callback there";
    // A request stops being pending when it is completed, not when its callback is delivered,
    // which is why a second Complete is refused even though the callback has yet to run.
    EXPECT_FALSE(http.IsPending(0));
    EXPECT_FALSE(http.Complete(0, HttpResult::Success(200, "again"))) << "finished once only";
    EXPECT_FALSE(http.Complete(7, HttpResult::Success(200, "unknown")));

    services.PumpMainThread(kFrame);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::this_thread::get_id());
    EXPECT_EQ(received.body, "ok");
    // A further pump must find nothing, since the callback is used up by its first run.
    services.PumpMainThread(kFrame);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(HttpClient, CancelAllDropsEveryCallbackNotYetRun) {
    Services services;
    RecordingHttpClient& http = Http(services);
    std::vector<std::string> ran;
    auto post = [&](std::string name, bool cancels) {
        // The name and flag are captured by value because the parameters of post are gone by the
        // time a pump runs the callback; the list and the client outlive it and are captured by
        // reference.
        http.PostForm("https://example.test/" + name, {}, 5, [&, name, cancels](const HttpResult&) {
            ran.push_back(name);
            if (cancels) http.CancelAll();
        });
    };
    post("first", true);
    post("second", false);
    post("in-flight", false);
    // Two requests are finished and queued while the third stays open, so the cancel made inside
    // the first callback has to drop both a result waiting for delivery and a request still in
    // flight.
    http.Complete(0, HttpResult::Success(200, ""));
    http.Complete(1, HttpResult::Success(200, ""));
    services.PumpMainThread(kFrame);
    EXPECT_EQ(ran, std::vector<std::string>{"first"})
        << "cancelling inside a callback stops the rest";
    EXPECT_FALSE(http.IsPending(2));
    EXPECT_FALSE(http.Complete(2, HttpResult::Success(200, "")));
    services.PumpMainThread(kFrame);
    EXPECT_EQ(ran.size(), 1u);
}

TEST(HttpClient, CallbacksMayPostAgain) {
    Services services;
    RecordingHttpClient& http = Http(services);
    int calls = 0;
    http.PostForm("https://example.test/a", {}, 5, [&](const HttpResult&) {
        ++calls;
        http.PostForm("https://example.test/b", {}, 5, [&](const HttpResult&) { ++calls; });
        // Requests are numbered in the order posted, so the one posted on the line above is number
        // 1. It finishes while the pump is still delivering number 0.
        http.Complete(1, HttpResult::ConnectionError("no route"));
    });
    http.Complete(0, HttpResult::Success(200, ""));
    services.PumpMainThread(kFrame);
    EXPECT_EQ(calls, 1) << "what finishes during a pump waits for the next one";
    services.PumpMainThread(kFrame);
    EXPECT_EQ(calls, 2);
}

TEST(Ads, EachModeEndsAsItSays) {
    struct Case {
        LocalAdService::Mode mode;
        bool rewarded;
        bool available;
        std::vector<std::string> notices;
    };
    using Mode = LocalAdService::Mode;
    // A rewarded advert reports its outcome before it reports closing, and an early close changes
    // only the outcome, to not granted. An interstitial gives just the closing notice. When no
    // advert is available, showing one produces no notice at all, so a caller must not wait for
    // one.
    const Case cases[] = {
        {Mode::Ready, false, true, {"closed"}},
        {Mode::Ready, true, true, {"rewarded coins granted", "closed"}},
        {Mode::ClosedEarly, false, true, {"closed"}},
        {Mode::ClosedEarly, true, true, {"rewarded coins not granted", "closed"}},
        {Mode::NeverReady, false, false, {}},
        {Mode::NeverReady, true, false, {}},
    };
    Log::SetEcho(false);
    for (const Case& c : cases) {
        Services services;
        LocalAdService& ads = Ads(services);
        ads.mode = c.mode;
        ads.showSeconds = 0.5f;
        std::vector<std::string> notices;
        ads.onClosed = [&] { notices.push_back("closed"); };
        ads.onRewardedFinished = [&](const std::string& placement, bool granted) {
            notices.push_back("rewarded " + placement + (granted ? " granted" : " not granted"));
        };
        EXPECT_FALSE(ads.IsInterstitialLoaded()) << "nothing loads before Init";
        ads.Init("key-1");
        EXPECT_EQ(ads.IsInterstitialLoaded(), c.available);
        EXPECT_EQ(ads.IsRewardedVideoAvailable(), c.available);
        if (c.rewarded)
            ads.ShowRewardedVideo("coins");
        else
            ads.ShowInterstitial();
        EXPECT_EQ(ads.IsShowing(), c.available);

        // At about a sixtieth of a second per frame, 29 frames come to 0.483 s, just short of the
        // 0.5 s showing time. Two more make 0.517 s, passing it with a frame to spare so that
        // rounding in the sum cannot matter.
        for (int i = 0; i < 29; ++i) services.PumpMainThread(kFrame);
        EXPECT_TRUE(notices.empty()) << "still on screen before its time is up";
        for (int i = 0; i < 2; ++i) services.PumpMainThread(kFrame);
        EXPECT_EQ(notices, c.notices);
        EXPECT_FALSE(ads.IsShowing());
        // The request is recorded in every mode, including the one where nothing could be shown.
        EXPECT_EQ(ads.Requests(),
                  (std::vector<std::string>{
                      "Init key-1", c.rewarded ? "ShowRewardedVideo coins" : "ShowInterstitial"}));
    }
}

TEST(Ads, OneAdvertAtATime) {
    Log::SetEcho(false);
    Services services;
    LocalAdService& ads = Ads(services);
    int closed = 0;
    ads.onClosed = [&] { ++closed; };
    ads.Init("key");
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "not while another is on screen";
    ads.ShowRewardedVideo("coins");
    // Runs about two seconds, long enough for the default showing time to end. One closing notice
    // in all that time shows that the refused rewarded video was not queued to follow the
    // interstitial.
    for (int i = 0; i < 120; ++i) services.PumpMainThread(kFrame);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.Requests().size(), 3u) << "refused requests are recorded too";
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST(Browser, OnlyWebPagesAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // An address needs the full http or https prefix with both slashes, starting at its first
    // character, and something after it. Control characters anywhere rule it out, including tab,
    // newline and 0x7f.
    const Case cases[] = {
        {"https://example.test/game?id=1", true},
        {"http://example.test", true},
        {"https://", false},
        {"http:/example.test", false},
        {"ftp://example.test", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.test", false},
        {" https://example.test", false},
        {"https://example.test/\nrm -rf", false},
        {"https://example.test/\t", false},
        {"https://example.test/\x7f", false},
        {"", false},
    };
    Log::SetEcho(false);
    Services services;
    auto& browser = dynamic_cast<RecordingBrowser&>(*services.browser);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
        // OpenUrl has to give the same verdict as IsOpenableUrl and record only what it accepted,
        // so the list compared at the end holds the two openable addresses in order.
        EXPECT_EQ(browser.OpenUrl(c.url), c.openable) << c.url;
        if (c.openable) expected.push_back(c.url);
    }
    EXPECT_EQ(browser.Urls(), expected);
}

TEST(Device, LanguageComesFromTheLocaleVariables) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string language;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG, and an empty variable counts as unset. The
    // first one set decides even when it names no language: LC_ALL=C gives "en" although LANG says
    // Russian. What follows the language code is dropped and the code is lower-cased.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "uk_UA"}}, "uk"},
        {{{"LANG", "be_BY.UTF-8@latin"}}, "be"},
        {{{"LANG", "DE"}}, "de"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "uk_UA.UTF-8"}}, "uk"},
        {{{"LANG", "ru_RU"}, {"LC_MESSAGES", "uk_UA"}, {"LC_ALL", "be_BY"}}, "be"},
        {{{"LANG", "ru_RU"}, {"LC_ALL", ""}}, "ru"},
        {{{"LANG", "ru_RU"}, {"LC_ALL", "C"}}, "en"},
    };
    for (const Case& c : cases) {
        // Stands in for getenv, with null for a variable that is not set. The returned pointer
        // refers to a string inside the case table, which outlives the call.
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Device::LanguageFromEnvironment(lookup), c.language)
            << (c.env.count("LANG") ? c.env.at("LANG") : "(no LANG)");
    }
}

TEST(Device, DesktopDefaultsCanBeOverridden) {
    Device device;
    EXPECT_FALSE(device.IsMobile());
    EXPECT_EQ(device.TargetFrameRate(), 60);
    // Only that some language is set is checked, so the result does not depend on the locale of
    // the machine running the test.
    EXPECT_FALSE(device.Language().empty());
    device.SetLanguage("uk");
    device.SetMobile(true);
    device.SetTargetFrameRate(30);
    EXPECT_EQ(device.Language(), "uk");
    EXPECT_TRUE(device.IsMobile());
    EXPECT_EQ(device.TargetFrameRate(), 30);
}
