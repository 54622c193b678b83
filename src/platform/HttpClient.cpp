/*
 * Encodes form fields, sorts HTTP answers into results and carries finished requests to the main
 * thread. Finish only queues the callback with its result, and Poll later runs it. The recording
 * client keeps each callback under its request's index until Complete or a cancel removes it, with
 * the pending map guarded by a mutex.
 */
#include "platform/HttpClient.h"

namespace platform {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& out, const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    // Read as unsigned: a signed byte above 127 would shift to a negative index into `hex`.
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first: byte 0xE9 gives hex[14] and hex[9], so "%E9".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

}  // namespace

std::string EncodeForm(const FormFields& fields) {
    std::string out;
    for (const FormField& field : fields) {
        // After the first field `out` is never empty, even if its name and value are, because the
        // '=' is in it.
        if (!out.empty()) out += '&';
        AppendEncoded(out, field.name);
        out += '=';
        AppendEncoded(out, field.value);
    }
    return out;
}

HttpResult HttpResult::Success(int status, std::string body) {
    return {Kind::Success, status, std::move(body), {}};
}

HttpResult HttpResult::ConnectionError(std::string error) {
    return {Kind::ConnectionError, 0, {}, std::move(error)};
}

HttpResult HttpResult::ProtocolError(int status, std::string error, std::string body) {
    return {Kind::ProtocolError, status, std::move(body), std::move(error)};
}

HttpResult HttpResult::FromResponse(int status, std::string body) {
    if (status < 200 || status >= 300)
        return ProtocolError(status, "HTTP " + std::to_string(status), std::move(body));
    return Success(status, std::move(body));
}

void HttpClient::CancelAll() {
    // Requests are stopped before the queue is cleared; the other way round, one finishing in
    // between would leave its callback for the next Poll.
    CancelInFlight();
    finished_.Clear();
}

void HttpClient::Finish(HttpCallback done, HttpResult result) {
    finished_.Post([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void RecordingHttpClient::PostForm(std::string url, FormFields fields, float timeoutSeconds,
                                   HttpCallback done) {
    std::lock_guard lock(pendingMutex_);
    // The size before the push is the index the new request is about to get, so the two lines must
    // stay in this order.
    pending_[requests_.size()] = std::move(done);
    requests_.push_back({std::move(url), std::move(fields), timeoutSeconds});
}

bool RecordingHttpClient::IsPending(size_t request) const {
    std::lock_guard lock(pendingMutex_);
    return pending_.count(request) > 0;
}

bool RecordingHttpClient::Complete(size_t request, HttpResult result) {
    // Held while handing over, so that a CancelAll on another thread comes wholly before or after.
    std::lock_guard lock(pendingMutex_);
    auto it = pending_.find(request);
    // A request completed or cancelled earlier is no longer in the map, so its callback cannot be
    // queued twice.
    if (it == pending_.end()) return false;
    Finish(std::move(it->second), std::move(result));
    pending_.erase(it);
    return true;
}

void RecordingHttpClient::CancelInFlight() {
    std::lock_guard lock(pendingMutex_);
    pending_.clear();
}

}  // namespace platform
