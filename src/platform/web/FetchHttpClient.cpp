/*
 * Posts forms through Emscripten's fetch and turns each outcome into an HttpResult for the base
 * class to deliver. A heap-allocated Request travels with each fetch as its user data, and Close
 * frees the two together, whether the fetch ended or was cancelled.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace platform::web {

struct FetchHttpClient::Request {
    FetchHttpClient* client;
    std::string body;
    HttpCallback done;
};

// Requests hold a bare pointer to this client, so none may outlive it.
FetchHttpClient::~FetchHttpClient() {
    CancelInFlight();
}

void FetchHttpClient::PostForm(std::string url, FormFields fields, float timeoutSeconds,
                               HttpCallback done) {
    static const char* const headers[] = {"Content-Type", "application/x-www-form-urlencoded",
                                          nullptr};
    // The fetch reads the body through a pointer, so the request owns the encoded form until
    // Close.
    auto* request = new Request{this, EncodeForm(fields), std::move(done)};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = headers;
    attr.requestData = request->body.data();
    attr.requestDataSize = request->body.size();
    // Milliseconds, so 2.5 becomes 2500; 0 sets no limit.
    attr.timeoutMSecs = timeoutSeconds > 0 ? static_cast<unsigned>(timeoutSeconds * 1000) : 0;
    attr.userData = request;
    attr.onsuccess = OnDone;
    attr.onerror = OnDone;
    if (emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str()))
        inFlight_.push_back(fetch);
}

void FetchHttpClient::OnDone(emscripten_fetch_t* fetch) {
    auto* request = static_cast<Request*>(fetch->userData);
    FetchHttpClient& client = *request->client;
    // Off the list first, so that CancelInFlight cannot close it a second time.
    std::erase(client.inFlight_, fetch);
    // The browser shows no status when it could not reach the host, refused it or gave up.
    HttpResult result =
        fetch->status == 0
            ? HttpResult::ConnectionError(
                  fetch->statusText[0] ? fetch->statusText : "the browser could not reach the host")
            : HttpResult::FromResponse(
                  fetch->status, std::string(fetch->data, static_cast<size_t>(fetch->numBytes)));
    // The callback is moved out and the body already copied, because Close frees both the request
    // and the fetch's data.
    client.Finish(std::move(request->done), std::move(result));
    Close(fetch);
}

void FetchHttpClient::Close(emscripten_fetch_t* fetch) {
    delete static_cast<Request*>(fetch->userData);
    // Closing a fetch still in flight reports it as failed; nobody is left to hear that.
    fetch->__attributes.onsuccess = nullptr;
    fetch->__attributes.onerror = nullptr;
    emscripten_fetch_close(fetch);
}

void FetchHttpClient::CancelInFlight() {
    // The list is emptied before the first Close, so the loop walks a list that nothing else can
    // change.
    for (emscripten_fetch_t* fetch : std::exchange(inFlight_, {})) Close(fetch);
}

}  // namespace platform::web
