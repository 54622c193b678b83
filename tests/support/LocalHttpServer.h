#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct RecordedRequest {
    std::string requestLine;                     // "POST /path HTTP/1.1"
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// A blocking HTTP/1.1 server on 127.0.0.1 with a port of its own, serving one connection at a
// time on its own thread. It records every request, then answers with the chosen status, after
// holding the answer back for a while if asked. Stops promptly when destroyed, even mid-hold.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return port_; }
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT/"
    void AnswerWith(int status) { status_ = status; }
    void HoldFor(double seconds) { holdSeconds_ = seconds; }
    // The answer's body: "ok" unless set.
    void AnswerBody(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    // Whether the last answer went out whole, or the client stopped taking it.
    bool LastAnswerSentWhole() const { return sentWhole_; }

    std::vector<RecordedRequest> Requests() const;
    // Waits (bounded) until at least `count` requests were recorded.
    bool WaitForRequests(size_t count, double maxSeconds = 5) const;

private:
    void Serve();
    void Handle(int connection);
    void Hold() const;

    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> status_{200};
    std::atomic<double> holdSeconds_{0};
    std::atomic<bool> sentWhole_{false};
    std::string body_ = "ok";
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable recorded_;
    std::vector<RecordedRequest> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on (bound for a moment, then closed).
int UnusedLocalPort();

}  // namespace testing_support
