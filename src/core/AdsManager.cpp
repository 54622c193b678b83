/*
 * Asks the advert service for videos and decides whether a finished one pays. Show_Reward notes
 * the placement and marks a reward as pending; the service's callback ends that wait and, if the
 * conditions still hold, raises onRewardAtHome. ForgetReward clears the mark in between, so a late
 * ending pays nothing.
 */
#include "core/AdsManager.h"

#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "platform/AdService.h"
#include "platform/Services.h"
#include "platform/Singleton.h"

AdsManager* AdsManager::instance = nullptr;

namespace {
platform::AdService& Service(const platform::Component& c) {
    return *c.GetEngine().services->ads;
}
}  // namespace

void AdsManager::Awake() {
    platform::ClaimPersistentInstance(instance, this);
}

void AdsManager::Start() {
    // A copy that did not win the claim must not replace the callbacks of the live one.
    if (instance != this) return;
    platform::AdService& ads = Service(*this);
    ads.onRewardedFinished = [this](const std::string& placement, bool granted) {
        OnRewardedVideoFinished(placement, granted);
    };
    ads.onClosed = [] {};
    ads.Init(appKey);
}

void AdsManager::OnDestroy() {
    // The reward callback captures this object, so it is removed before the object goes; a copy
    // that lost the claim leaves the service alone.
    if (instance == this) {
        Service(*this).onRewardedFinished = nullptr;
        Service(*this).onClosed = nullptr;
    }
    platform::ReleasePersistentInstance(instance, this);
}

void AdsManager::Show_Inter() {
    platform::AdService& ads = Service(*this);
    if (!ads.IsInterstitialLoaded()) return;
    if (GameManager::instance) GameManager::instance->adsCount = 0;
    ads.ShowInterstitial();
}

void AdsManager::Show_Reward(const std::string& placementName) {
    platform::AdService& ads = Service(*this);
    if (!ads.IsRewardedVideoAvailable()) return;
    curentPlacementName = placementName;
    pending_ = true;
    ads.ShowRewardedVideo(placementName);
}

void AdsManager::ForgetReward() {
    pending_ = false;
}

void AdsManager::OnRewardedVideoFinished(const std::string&, bool granted) {
    bool pays = granted && pending_;
    // Cleared whatever the outcome, so one request pays at most once.
    pending_ = false;
    GameManager* gm = GameManager::instance;
    // Watched to the end is an advert seen, whether or not its reward is still owed.
    if (granted && gm) gm->adsCount = 0;
    SceneFlow* flow = SceneFlow::instance;
    // The reward is raised only while the scene flow names Home, where its listener lives.
    if (!pays || !gm || !flow || flow->sceenName != "Home") return;
    if (curentPlacementName != "Case" && curentPlacementName != "Cofe") return;
    onRewardAtHome.Invoke(curentPlacementName);
}

std::string AdsManager::Describe() const {
    return "placement=" + (curentPlacementName.empty() ? std::string("-") : curentPlacementName) +
           " pending=" + (pending_ ? "true" : "false");
}
