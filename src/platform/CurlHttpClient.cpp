/*
 * Sends form posts through libcurl on one worker thread and passes each outcome to Finish.
 * PostForm builds and configures a Transfer on the calling thread, then Submit queues it. The
 * worker's loop takes queued transfers, drives them, collects the finished ones and sleeps in
 * multi_poll until there is activity or a wakeup. The mutex guards the queue, the stop flag and
 * the cancel counters; the active list belongs to the worker thread alone. Moving the unique_ptr
 * through the queue is what hands a transfer from one thread to the other.
 */
#include "platform/CurlHttpClient.h"

#include "platform/CurlLibrary.h"
#include "platform/LazyLibrary.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

constexpr long kConnectTimeoutMs = 5000;
constexpr long kDefaultTimeoutMs = 30000;
constexpr long kMaxTimeoutMs = 300000;
constexpr size_t kMaxResponseBytes = 64 * 1024;
// The longest single sleep in multi_poll; Submit, Cancel and the destructor cut it short with a
// wakeup.
constexpr int kIdleWaitMs = 1000;

// A timeout of 0 means "never" to curl, so a missing or odd one becomes the default.
long TimeoutMs(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, also gets the default.
    if (!(seconds > 0)) return kDefaultTimeoutMs;
    // Capping before rounding keeps a huge value within long: 1000 s becomes 300000 ms. At the
    // other end 0.0001 s rounds to 0 and is raised to 1, since 0 would switch the timeout off.
    const double ms = std::min(static_cast<double>(seconds) * 1000.0, double{kMaxTimeoutMs});
    return std::max(1L, std::lround(ms));
}

// The game never reads much of an answer: past the cap the transfer stops (curl ends it when
// fewer bytes are taken than given), and the answer is judged by its status with what was kept.
struct Body {
    std::string kept;
    bool cut = false;
};

// curl calls this on the worker thread during multi_perform, once for each piece of the body that
// arrives.
size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t bytes = size * count;
    // With 60000 bytes kept, room is 65536 - 60000 = 5536; a piece of 10000 then adds 5536 bytes
    // and ends the transfer. A body of exactly 65536 bytes fits uncut.
    const size_t room = kMaxResponseBytes - std::min(body->kept.size(), kMaxResponseBytes);
    body->kept.append(data, std::min(bytes, room));
    if (bytes <= room) return bytes;
    body->cut = true;
    return 0;
}

// One request: its easy handle and what it collects. Freed in every case with the handle.
struct Transfer {
    explicit Transfer(const CurlLibrary& library) : curl(library), easy(curl.easy_init()) {}
    ~Transfer() {
        if (easy) curl.easy_cleanup(easy);
    }
    // Must stay declared before easy, whose initializer calls through it.
    const CurlLibrary& curl;
    CURL* easy;
    Body response;
    char error[CURL_ERROR_SIZE] = {};
    HttpCallback done;
};

void Configure(Transfer& t, const std::string& url, const std::string& body, long timeoutMs) {
    CURL* e = t.easy;
    auto setopt = t.curl.easy_setopt;
    setopt(e, CURLOPT_URL, url.c_str());
    setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // The size has to be set before COPYPOSTFIELDS, which copies that many bytes at once; without
    // it curl would stop at the first zero byte. The copy lets body go when the caller's
    // expression ends.
    setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    // The L suffix matters: easy_setopt is variadic and reads a long here, so a plain int would be
    // the wrong type.
    setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Connecting never gets longer than the whole request: a 2 s timeout limits both to 2000 ms.
    setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, kConnectTimeoutMs));
    setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    setopt(e, CURLOPT_NOSIGNAL, 1L);
    setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    setopt(e, CURLOPT_USERAGENT, "brawler/" BRAWLER_VERSION);
    setopt(e, CURLOPT_WRITEFUNCTION, KeepBody);
    // curl keeps these addresses for the whole transfer. They stay valid because the Transfer sits
    // on the heap and only its unique_ptr moves.
    setopt(e, CURLOPT_WRITEDATA, &t.response);
    setopt(e, CURLOPT_ERRORBUFFER, t.error);
}

// Transport failures carry curl's own words; an answer is sorted by its status.
HttpResult ResultOf(Transfer& t, CURLcode code) {
    // A write error counts as an answer only if KeepBody caused it: a 200 with a 100 KB body still
    // gives status 200 and its first 64 KB.
    const bool cut = code == CURLE_WRITE_ERROR && t.response.cut;
    if (code != CURLE_OK && !cut)
        return HttpResult::ConnectionError(t.error[0] ? t.error : t.curl.easy_strerror(code));
    long status = 0;
    t.curl.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    return HttpResult::FromResponse(static_cast<int>(status), std::move(t.response.kept));
}

}  // namespace

// The thread that owns the multi handle. The main thread only hands work over and asks for
// cancels; curl_multi_wakeup cuts any wait short.
struct CurlHttpClient::Worker {
    Worker(CurlHttpClient& owner, const CurlLibrary& library) : client(owner), curl(library) {
        // The thread starts in the constructor's body, when the other members Run uses are already
        // built.
        thread = std::thread([this] { Run(); });
    }
    ~Worker();
    void Submit(std::unique_ptr<Transfer> transfer);
    void Cancel();

private:
    void Run();
    void TakeWork();
    void Collect();
    void Fail(std::unique_ptr<Transfer> transfer, const char* why);
    void DropAll();

    CurlHttpClient& client;
    const CurlLibrary& curl;
    // Initialized through curl, so it must be declared after it.
    CURLM* multi = curl.multi_init();
    std::mutex mutex;
    std::condition_variable cancelDoneChanged;
    std::vector<std::unique_ptr<Transfer>> incoming;  // guarded by mutex
    // Counts the cancels asked for, while cancelDone holds the last one carried out; equal values
    // mean none is waiting.
    uint64_t cancelWanted = 0;                        // guarded by mutex
    uint64_t cancelDone = 0;                          // guarded by mutex
    bool stop = false;                                // guarded by mutex
    std::vector<std::unique_ptr<Transfer>> active;    // worker thread only
    std::thread thread;
};

CurlHttpClient::Worker::~Worker() {
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    curl.multi_wakeup(multi);
    // Run finishes with DropAll, which still uses multi, so the handle can be freed only after the
    // join.
    thread.join();
    curl.multi_cleanup(multi);
}

void CurlHttpClient::Worker::Submit(std::unique_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(mutex);
        incoming.push_back(std::move(transfer));
    }
    // Without the wakeup a new request could wait out the worker's current poll, up to
    // kIdleWaitMs.
    curl.multi_wakeup(multi);
}

// Returns once the worker has let go of every transfer it held, so none finishes afterwards.
void CurlHttpClient::Worker::Cancel() {
    std::unique_lock lock(mutex);
    // Requests the worker has not taken yet are dropped here, and their callbacks are not run.
    incoming.clear();
    const uint64_t ticket = ++cancelWanted;
    curl.multi_wakeup(multi);
    // Waiting releases the mutex, which TakeWork needs to carry out the cancel. If this call
    // raised cancelWanted from 3 to 4, it returns once cancelDone reaches 4.
    cancelDoneChanged.wait(lock, [&] { return cancelDone >= ticket; });
}

void CurlHttpClient::Worker::Run() {
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stop) break;
        }
        TakeWork();
        int running = 0;
        curl.multi_perform(multi, &running);
        Collect();
        // A wakeup sent before this call is not lost: curl then makes the next poll return at
        // once, and the loop sees the new work or the stop flag.
        curl.multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
    DropAll();
}

void CurlHttpClient::Worker::TakeWork() {
    std::vector<std::unique_ptr<Transfer>> fresh;
    {
        std::lock_guard lock(mutex);
        // Transfers are dropped before the counter moves, so no waiting Cancel returns early.
        // Cancel emptied the queue under this same lock, so what is swapped out below was
        // submitted after it.
        if (cancelDone != cancelWanted) {
            DropAll();
            cancelDone = cancelWanted;
            cancelDoneChanged.notify_all();
        }
        fresh.swap(incoming);
    }
    // The lock is released by now, so Submit is not held up while handles are added.
    for (auto& t : fresh) {
        if (curl.multi_add_handle(multi, t->easy) != CURLM_OK) {
            Fail(std::move(t), "could not start the request");
            continue;
        }
        active.push_back(std::move(t));
    }
}

void CurlHttpClient::Worker::Collect() {
    int left = 0;
    while (CURLMsg* msg = curl.multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // The message is curl's and does not outlive multi_remove_handle, so the handle and the
        // code are copied out first.
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        auto it = std::find_if(active.begin(), active.end(),
                               [easy](const auto& t) { return t->easy == easy; });
        if (it == active.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        active.erase(it);
        // curl wants an easy handle out of the multi handle before it is cleaned up, which happens
        // when t goes out of scope.
        curl.multi_remove_handle(multi, easy);
        HttpResult result = ResultOf(*t, code);
        client.Finish(std::move(t->done), std::move(result));
    }
}

void CurlHttpClient::Worker::Fail(std::unique_ptr<Transfer> transfer, const char* why) {
    client.Finish(std::move(transfer->done), HttpResult::ConnectionError(why));
}

void CurlHttpClient::Worker::DropAll() {
    // Handles are detached first because clearing the list cleans them up; the callbacks go with
    // them, uncalled.
    for (auto& t : active) curl.multi_remove_handle(multi, t->easy);
    active.clear();
}

// Constructor and destructor are defaulted here, where Worker is a complete type, because
// unique_ptr has to be able to delete it.
CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::PostForm(std::string url, FormFields fields, float timeoutSeconds,
                              HttpCallback done) {
    std::string error;
    const CurlLibrary* curl = OpenOnce<CurlLibrary>(error);
    if (!curl) return Finish(std::move(done), HttpResult::ConnectionError(error));
    if (!worker_) worker_ = std::make_unique<Worker>(*this, *curl);
    auto transfer = std::make_unique<Transfer>(*curl);
    transfer->done = std::move(done);
    if (!transfer->easy) {
        Finish(std::move(transfer->done),
               HttpResult::ConnectionError("could not start the request"));
        return;
    }
    // All options are set before Submit, while this thread still owns the transfer.
    Configure(*transfer, url, EncodeForm(fields), TimeoutMs(timeoutSeconds));
    worker_->Submit(std::move(transfer));
}

void CurlHttpClient::CancelInFlight() {
    // No worker means no request ever reached curl, so there is nothing to cancel.
    if (worker_) worker_->Cancel();
}

}  // namespace platform
