/*
 * Queues tasks for the main thread under a mutex and sets up the headless services, whose
 * per-frame pump polls HTTP before adverts.
 */
#include "platform/Services.h"

#include "platform/AdService.h"
#include "platform/Browser.h"
#include "platform/HttpClient.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    uint64_t clears;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
        clears = clears_;
    }
    for (auto& task : batch) {
        {
            // The lock ends before the task runs, so a task may itself call Post or Clear without
            // deadlocking on the mutex.
            std::lock_guard lock(mutex_);
            if (clears_ != clears) return;
        }
        task();
    }
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    tasks_.clear();
    ++clears_;
}

Services::Services()
    : http(std::make_unique<RecordingHttpClient>()),
      ads(std::make_unique<LocalAdService>()),
      browser(std::make_unique<RecordingBrowser>()) {}

// Defined here, where the service types are complete, because the header only forward-declares
// what its unique_ptrs delete.
Services::~Services() = default;

void Services::PumpMainThread(float realDeltaTime) {
    http->Poll();
    ads->Pump(realDeltaTime);
}

}  // namespace platform
