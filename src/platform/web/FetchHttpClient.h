#pragma once
#include <vector>

#include "platform/HttpClient.h"

struct emscripten_fetch_t;

namespace platform::web {

// HTTP through the browser's own requests. The browser calls back on the main thread between
// frames; the answer still waits for the next Poll, as with every client. A host on another
// origin must allow the page's origin (CORS), or the browser reports a connection error.
class FetchHttpClient : public HttpClient {
public:
    FetchHttpClient() = default;
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    void PostForm(std::string url, FormFields fields, float timeoutSeconds,
                  HttpCallback done) override;

protected:
    void CancelInFlight() override;

private:
    struct Request;
    static void OnDone(emscripten_fetch_t* fetch);
    // Frees the request and the fetch without calling back.
    static void Close(emscripten_fetch_t* fetch);

    std::vector<emscripten_fetch_t*> inFlight_;
};

}  // namespace platform::web
