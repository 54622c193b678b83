/*
 * Answers HTTP requests on a loopback socket for tests, from one background thread. Serve accepts
 * a connection, Handle reads, records and answers the request on it, and the connection is closed
 * before the next accept. The mutex guards the recorded requests and the answer body, while the
 * status, hold time and stop flag are atomics the test may change mid-request. Waits on sockets
 * and holds run in short slices, so that the stop flag is noticed soon.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPollMs = 20;
constexpr auto kReadLimit = std::chrono::seconds(5);

int BoundLoopbackSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads back which one it chose.
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, kPollMs) > 0;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

RecordedRequest ParseHead(const std::string& head) {
    RecordedRequest request;
    size_t lineEnd = head.find("\r\n");
    request.requestLine = head.substr(0, lineEnd);
    // The caller cuts the head before its blank line, so the last header has no line end: find
    // gives npos, substr takes the rest and the loop ends. A line "Host: a" is stored as "host"
    // with value "a".
    while (lineEnd != std::string::npos && lineEnd + 2 < head.size()) {
        size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        std::string line = head.substr(start, lineEnd - start);
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        size_t value = line.find_first_not_of(' ', colon + 1);
        request.headers[Lower(line.substr(0, colon))] =
            value == std::string::npos ? "" : line.substr(value);
    }
    return request;
}

std::string ReasonFor(int status) {
    return status < 400 ? "OK" : "Error";
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = BoundLoopbackSocket(port_);
    listen(listener_, 16);
    // Started last, so the thread sees the listener and port already set.
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    // Joining before the close keeps the listener valid for as long as the thread may poll it.
    thread_.join();
    close(listener_);
}

std::string LocalHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::vector<RecordedRequest> LocalHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LocalHttpServer::WaitForRequests(size_t count, double maxSeconds) const {
    std::unique_lock lock(mutex_);
    // The count is checked under the lock before any wait, so requests recorded earlier also
    // satisfy it.
    return recorded_.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                              [&] { return requests_.size() >= count; });
}

void LocalHttpServer::Serve() {
    while (!stop_) {
        if (!Readable(listener_)) continue;
        int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        Handle(connection);
        close(connection);
    }
}

// Reads the head and a Content-Length body, records them, then answers.
void LocalHttpServer::Handle(int connection) {
    std::string data;
    size_t headEnd = std::string::npos;
    size_t wanted = 0;
    const auto giveUp = Clock::now() + kReadLimit;
    while (!stop_ && Clock::now() < giveUp) {
        // The 4 is the blank line's "\r\n\r\n". With the head ending at 34 and a Content-Length of
        // 2, reading stops at 40 bytes.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
        if (!Readable(connection)) continue;
        char buffer[4096];
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        data.append(buffer, static_cast<size_t>(n));
        if (!std::isupper(static_cast<unsigned char>(data[0]))) return;  // not HTTP (a TLS hello)
        if (headEnd == std::string::npos &&
            (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            auto headers = ParseHead(data.substr(0, headEnd)).headers;
            wanted = headers.count("content-length") ? std::stoul(headers["content-length"]) : 0;
        }
    }
    if (headEnd == std::string::npos) return;
    RecordedRequest request = ParseHead(data.substr(0, headEnd));
    request.body = data.substr(headEnd + 4, wanted);
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    // Notified before the hold, so a test can see the request while its answer is still pending.
    recorded_.notify_all();
    Hold();
    if (stop_) return;
    // Read after the hold, so a status or body set meanwhile still shapes this answer.
    const int status = status_;
    std::string body;
    {
        std::lock_guard lock(mutex_);
        body = body_;
    }
    std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + ReasonFor(status) +
                         "\r\nContent-Length: " + std::to_string(body.size()) +
                         "\r\nConnection: close\r\n\r\n" + body;
    size_t sent = 0;
    for (ssize_t n = 0; sent < answer.size(); sent += static_cast<size_t>(n)) {
        // send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test process.
        n = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        // Leaving here skips the loop's increment, so a failed send's -1 is never added to the
        // total.
        if (n <= 0) break;
    }
    sentWhole_ = sent == answer.size();
}

void LocalHttpServer::Hold() const {
    const auto until = Clock::now() + std::chrono::duration<double>(holdSeconds_.load());
    while (!stop_ && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

int UnusedLocalPort() {
    int port = 0;
    close(BoundLoopbackSocket(port));
    return port;
}

}  // namespace testing_support
