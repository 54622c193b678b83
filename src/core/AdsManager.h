#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/UiEvent.h"

// The game's one link to the advert service: interstitials between battles and the rewarded
// videos of the safe ("Case") and the coffee screen ("Cofe"). Lives across scene loads.
class AdsManager : public platform::Component {
public:
    static AdsManager* instance;

    std::string curentPlacementName;
    std::string appKey;  // from the settings, set by the loader
    // A rewarded video of the home's ("Case" or "Cofe") has paid: the home listens while it lives.
    platform::UiEvent<const std::string&> onRewardAtHome;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show_Inter();
    void Show_Reward(const std::string& placementName);
    // The service's notification; a video cut short pays nothing.
    void OnRewardedVideoFinished(const std::string& placement, bool granted);
    // The screen that asked for a video has gone: whatever that video ends with pays nothing.
    void ForgetReward();

    std::string Describe() const override;

private:
    bool pending_ = false;  // a video was asked for and its screen is still open
};
