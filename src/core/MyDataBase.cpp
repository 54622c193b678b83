/*
 * Posts the number of a completed stage to an endpoint built from the configured host.
 * CompleteStage stores the number and starts Send_level, which validates the host, sends the form
 * and waits for the answer. An unset or rejected host, or a failed request, ends in a log line and
 * nothing is retried.
 */
#include "core/MyDataBase.h"

#include <algorithm>
#include <memory>

#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Singleton.h"

using platform::HttpResult;
using platform::Routine;

MyDataBase* MyDataBase::instance = nullptr;

namespace {

constexpr std::string_view kPath = "tarvoStatistic_data.php";

// Colon and square brackets admit ports and IPv6 literals; `/`, `?`, `#`, `@` and `%` are left
// out.
bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == ':' || c == '[' || c == ']';
}

std::string_view WithoutScheme(std::string_view host) {
    for (std::string_view scheme : {"https://", "http://"})
        if (host.substr(0, scheme.size()) == scheme) return host.substr(scheme.size());
    // An empty view stands for a missing scheme; EndpointFor rejects it like an empty host.
    return {};
}

}  // namespace

void MyDataBase::Awake() {
    platform::ClaimPersistentInstance(instance, this);
}

void MyDataBase::OnDestroy() {
    platform::ReleasePersistentInstance(instance, this);
}

void MyDataBase::CompleteStage(int _stage) {
    stage = _stage;
    StartRoutine("Send_level", Send_level());
}

std::optional<std::string> MyDataBase::EndpointFor(std::string_view host) {
    std::string_view origin = host;
    // Only one trailing slash is dropped; a second would remain and fail the character test.
    if (!origin.empty() && origin.back() == '/') origin.remove_suffix(1);
    std::string_view authority = WithoutScheme(origin);
    if (authority.empty() || !std::all_of(authority.begin(), authority.end(), IsHostChar))
        return std::nullopt;
    return std::string(origin) + "/" + std::string(kPath);
}

// Runs up to the request at once, so each report carries the stage it was started with.
Routine MyDataBase::Send_level() {
    if (statisticsHost.empty()) {
        platform::Log::Line("Statistics host not set; stage report skipped");
        co_return;
    }
    auto url = EndpointFor(statisticsHost);
    if (!url) {
        platform::Log::Line("Statistics host is not a plain http(s) address; stage report skipped");
        co_return;
    }
    platform::FormFields form = {{"Send_mob_level", "true"}, {"id", std::to_string(stage)}};
    // Shared with the callback, so the slot still exists if the answer comes after this routine
    // has ended.
    auto result = std::make_shared<std::optional<HttpResult>>();
    GetEngine().services->http->PostForm(*url, std::move(form), kTimeoutSeconds,
                                         [result](const HttpResult& r) { *result = r; });
    // A named awaiter: GCC 12 releases a capturing closure made inside co_await twice.
    platform::WaitUntil answered{[result] { return result->has_value(); }};
    co_await answered;
    if (!(*result)->Ok()) platform::Log::Line((*result)->error);
}
