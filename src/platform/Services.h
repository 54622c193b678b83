#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Device.h"

namespace platform {

class AdService;
class Browser;
class HttpClient;

// Work handed from backend threads to the main thread. Tasks posted while a drain runs wait for
// the next drain; a Clear() during a drain drops the rest of it too.
class MainThreadQueue {
public:
    void Post(std::function<void()> task);  // any thread
    void Drain();                           // main thread
    void Clear();                           // any thread

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    uint64_t clears_ = 0;
};

// The outside world as the game sees it. Each service starts as its headless implementation;
// the program swaps in real ones before the first frame.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    std::unique_ptr<HttpClient> http;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<Browser> browser;
    Device device;

    // Once a frame on the main thread with real time: runs finished requests' callbacks and
    // delivers advert notifications.
    void PumpMainThread(float realDeltaTime);
};

}  // namespace platform
