#pragma once
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/UiEvent.h"

namespace platform {
class Animator;
}
class GameManager;
class PassNum;
class ScreenCraft;

// The safe of the home base: a three-digit code lock, or a rewarded advertisement after which the
// wheels turn to the code by themselves. The opened safe falls away and throws out ten items,
// which go straight into the crafting grids.
class SceneCase : public platform::Component {
public:
    static constexpr int kItems = 10;
    static constexpr float kToCentre = 0.5f;
    static constexpr float kFallTime = 1.5f;
    static constexpr float kFallTurn = 45;
    static constexpr float kMaxThrow = 1;
    static constexpr float kWheelPause = 0.5f;
    static constexpr float kShakeTime = 0.4f;  // a wrong code shakes the wheels this long
    static constexpr float kShakeReach = 24;   // reference pixels to each side

    GameManager* GM = nullptr;
    platform::Ref<ScreenCraft> screenCraft;  // set by the home builder
    // The back button has put the safe away: the home closes it.
    platform::UiEvent<> onExit;
    std::vector<platform::Ref<PassNum>> passArr;
    platform::Ref<platform::GameObject> buttonsObj;
    platform::Ref<platform::GameObject> caseObj;
    platform::Ref<platform::GameObject> noTxt;
    platform::Ref<platform::GameObject> backBtn;  // kept in front of the thrown items
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::GameObject> fall_point;
    platform::Ref<platform::GameObject> x_point;
    platform::Ref<platform::GameObject> y_point;
    platform::Template itemTemplate;
    bool isUnlock = false;
    bool isBackAvaliable = false;
    // On the home screen; the home builder may set it, the safe works without one.
    platform::Ref<platform::GameObject> indic;
    std::vector<platform::Ref<platform::GameObject>> arr;

    void Awake() override;  // binds the opening clip's event
    void Init();            // from SceneHome's Start when curStage > 2
    void Open();            // the "case" state
    void Reward();          // SceneHome::RewardCase, only in state "case"
    void Exit();            // its back button; ends in onExit
    void CheckPass();
    void ShowAd();
    void successCallback() { Reward(); }
    void errorCallback() {}
    void StartAnimation();
    void Fall();

    std::string Describe() const override;

private:
    platform::Routine RewardAnimation();
    platform::Routine ShakeWheels();
    void DrawCode();
    void MoveToCentre();
    void ThrowItem();
    void Unlock();
    void Sound(int slot) const;

    std::optional<platform::Vec3> wheelsRest_;  // where the wheels stand when not shaking
};
