#pragma once
#include <memory>

#include "platform/HttpClient.h"

namespace platform {

// The real HTTP backend: one worker thread drives every transfer; answers reach the game through
// Poll on the main thread. Certificates are always verified. CancelAll and the destructor return
// promptly even while a server holds a request open. libcurl and the thread start with the first
// request; without libcurl every request fails as a connection error that says why.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    void PostForm(std::string url, FormFields fields, float timeoutSeconds,
                  HttpCallback done) override;

protected:
    void CancelInFlight() override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
