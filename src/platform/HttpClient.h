#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Services.h"

namespace platform {

struct FormField {
    std::string name;
    std::string value;
};
using FormFields = std::vector<FormField>;

// application/x-www-form-urlencoded, fields in the given order. Bytes outside the RFC 3986
// unreserved set become %XX (upper case), a space becomes '+'.
std::string EncodeForm(const FormFields& fields);

// How a request ended. A server that answered with an error status is kept apart from one that
// could not be reached at all (refused, name lookup, TLS, timeout), so callers can tell them apart.
struct HttpResult {
    enum class Kind { Success, ConnectionError, ProtocolError };
    Kind kind = Kind::ConnectionError;
    int status = 0;     // 0 when nothing answered
    std::string body;   // as the server sent it
    std::string error;  // connection and protocol errors only

    bool Ok() const { return kind == Kind::Success; }
    static HttpResult Success(int status, std::string body);
    // Could not connect, name lookup, TLS or timeout.
    static HttpResult ConnectionError(std::string error);
    static HttpResult ProtocolError(int status, std::string error, std::string body = {});
    // Sorts an answer that arrived: any status outside 200-299 is a protocol error (a redirect
    // is not followed, so it did not reach its end).
    static HttpResult FromResponse(int status, std::string body);
};

using HttpCallback = std::function<void(const HttpResult&)>;

// Asynchronous HTTP. Whatever thread a backend finishes on, callbacks run on the main thread
// inside Poll, once per request, unless cancelled first.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void PostForm(std::string url, FormFields fields, float timeoutSeconds,
                          HttpCallback done) = 0;
    // Main thread, once a frame.
    void Poll() { finished_.Drain(); }
    // For shutdown: no callback of a request made so far will run.
    void CancelAll();

protected:
    // Any thread: `done(result)` runs at the next Poll.
    void Finish(HttpCallback done, HttpResult result);
    // Must make sure no request in flight calls Finish afterwards.
    virtual void CancelInFlight() = 0;

private:
    MainThreadQueue finished_;
};

struct HttpRequest {
    std::string url;
    FormFields fields;
    float timeoutSeconds = 0;
};

// The headless client: sends nothing, records every request and lets a test or the QA driver
// finish it with a chosen result.
class RecordingHttpClient : public HttpClient {
public:
    void PostForm(std::string url, FormFields fields, float timeoutSeconds,
                  HttpCallback done) override;
    // Every request made, oldest first; a request is known by its index here.
    const std::vector<HttpRequest>& Requests() const { return requests_; }
    bool IsPending(size_t request) const;
    // Any thread. The callback runs at the next Poll; false when the request is not pending.
    bool Complete(size_t request, HttpResult result);

protected:
    void CancelInFlight() override;

private:
    std::vector<HttpRequest> requests_;
    mutable std::mutex pendingMutex_;
    std::unordered_map<size_t, HttpCallback> pending_;
};

}  // namespace platform
