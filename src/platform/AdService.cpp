/*
 * Delivers advert results through a queue and imitates adverts with a countdown. A Show call
 * starts the countdown, each Pump ticks it in real time, and at zero Finish queues the notices.
 * Pump drains the queue after the tick, so an advert's end is reported in the frame it happens.
 */
#include "platform/AdService.h"

#include "platform/Log.h"

namespace platform {

void AdService::Pump(float realDeltaTime) {
    Tick(realDeltaTime);
    notices_.Drain();
}

// Handlers are looked up at delivery, so one set after the advert began still hears of its end.
void AdService::NotifyClosed() {
    notices_.Post([this] {
        if (onClosed) onClosed();
    });
}

void AdService::NotifyRewardedFinished(std::string placement, bool granted) {
    notices_.Post([this, placement = std::move(placement), granted] {
        if (onRewardedFinished) onRewardedFinished(placement, granted);
    });
}

void LocalAdService::Init(const std::string& appKey) {
    requests_.push_back("Init " + appKey);
    appKey_ = appKey;
    initialized_ = true;
}

void LocalAdService::ShowInterstitial() {
    requests_.push_back("ShowInterstitial");
    Show(std::nullopt);
}

void LocalAdService::ShowRewardedVideo(const std::string& placement) {
    requests_.push_back("ShowRewardedVideo " + placement);
    Show(placement);
}

bool LocalAdService::Available() const {
    return initialized_ && mode != Mode::NeverReady && !showing_;
}

void LocalAdService::Show(std::optional<std::string> rewardedPlacement) {
    // A request made while another advert shows is refused too; it stays in requests_, but no
    // notice follows.
    if (!Available()) {
        Log::Line("Advert not shown: none is loaded");
        return;
    }
    showing_ = Showing{std::move(rewardedPlacement), showSeconds};
}

void LocalAdService::Tick(float realDeltaTime) {
    if (!showing_) return;
    showing_->remaining -= realDeltaTime;
    if (showing_->remaining > 0) return;
    // The mode is read at the end, not at the start: ClosedEarly also runs for the full
    // showSeconds, but grants nothing.
    Finish(mode == Mode::Ready);
}

void LocalAdService::CloseNow() {
    if (showing_) Finish(false);
}

void LocalAdService::Finish(bool watchedToTheEnd) {
    // Posted before the close notice to keep the promised order, and before reset() destroys the
    // placement.
    if (showing_->rewardedPlacement)
        NotifyRewardedFinished(*showing_->rewardedPlacement, watchedToTheEnd);
    showing_.reset();
    NotifyClosed();
}

}  // namespace platform
