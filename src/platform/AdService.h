#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace platform {

// Full-screen adverts. Notifications arrive on the main thread during Pump, whatever thread the
// backend learns of them on.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void Init(const std::string& appKey) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    // Any advert went away.
    std::function<void()> onClosed;
    // A rewarded video ended, before its onClosed; `granted` is false when it was cut short.
    std::function<void(const std::string& placement, bool granted)> onRewardedFinished;

    // Main thread, once a frame, with real time.
    void Pump(float realDeltaTime);

protected:
    // Lets a backend that times its own adverts run on the frame clock.
    virtual void Tick(float) {}
    // Any thread.
    void NotifyClosed();
    void NotifyRewardedFinished(std::string placement, bool granted);

private:
    MainThreadQueue notices_;
};

// The headless adverts: nothing is drawn; a shown advert stays `showSeconds` of real frames and
// then closes as `mode` says. Nothing is loaded before Init.
class LocalAdService : public AdService {
public:
    enum class Mode {
        Ready,        // adverts load, and rewarded videos are watched to the end
        NeverReady,   // nothing ever loads
        ClosedEarly,  // adverts load, and the player closes them before the reward
    };
    Mode mode = Mode::Ready;
    float showSeconds = 1;

    void Init(const std::string& appKey) override;
    bool IsInterstitialLoaded() const override { return Available(); }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return Available(); }
    void ShowRewardedVideo(const std::string& placement) override;

    bool IsShowing() const { return showing_.has_value(); }
    bool IsShowingRewarded() const { return showing_ && showing_->rewardedPlacement; }
    // Seconds the advert on screen has left; 0 when none shows.
    float Remaining() const { return showing_ ? showing_->remaining : 0; }
    // The player closes the advert on screen now; a rewarded video cut short pays nothing.
    void CloseNow();
    const std::string& AppKey() const { return appKey_; }
    // What the game asked for, oldest first: "Init <key>", "ShowInterstitial",
    // "ShowRewardedVideo <placement>", whether or not an advert could be shown.
    const std::vector<std::string>& Requests() const { return requests_; }

protected:
    void Tick(float realDeltaTime) override;

private:
    struct Showing {
        std::optional<std::string> rewardedPlacement;
        float remaining;
    };
    bool Available() const;
    void Show(std::optional<std::string> rewardedPlacement);
    void Finish(bool watchedToTheEnd);

    std::optional<Showing> showing_;
    std::vector<std::string> requests_;
    std::string appKey_;
    bool initialized_ = false;
};

}  // namespace platform
