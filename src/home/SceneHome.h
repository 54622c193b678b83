#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/TouchArea.h"

class GameManager;
class ScreenCraft;
class Upgrade;
class SceneCase;
class ScreenSettings;
class ScreenCredits;
class ScreenReset;
class CoffeeScreen;

// The home base between battles: a small state machine over the screen that is open. Only from
// "normal" can a screen be opened or a battle started; "battle" is final.
class SceneHome : public platform::Component {
public:
    GameManager* GM = nullptr;
    std::string state = "normal";
    platform::Ref<ScreenCraft> screenCraft;
    platform::Ref<Upgrade> upgrade;
    platform::Ref<platform::Text> greenTxt;
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::GameObject> coffeeMachine;
    platform::Ref<SceneCase> sceneCase;
    platform::Ref<platform::Image> btnUpgrade_Img;
    platform::Ref<platform::Image> btnCase_Img;
    platform::Ref<platform::Image> btnCoffe_img;
    platform::Ref<ScreenSettings> screenSettings;
    platform::Ref<ScreenCredits> screenCredits;
    platform::Ref<CoffeeScreen> coffeeScreen;
    platform::Ref<platform::TouchArea> catBox;
    platform::Ref<platform::GameObject> indicCoffe;
    platform::Ref<platform::Text> dayTxt;
    platform::Ref<ScreenReset> screenReset;
    platform::Ref<platform::GameObject> homeButtons;  // the room's own buttons, shown in "normal"

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;  // the day label follows a language switch

    void ToBattle();
    void OpenCraft();
    void OpenUpgrade();
    void OpenCase();
    void OpenSettings();
    void OpenCredits();
    void OpenCoffee();
    void CloseCraft();
    void CloseUpgrade();
    void CloseCase();
    void CloseSettings();
    void CloseCredits();
    void CloseReset();
    void CloseCCoffee();
    void BuyCoffeeMachine();
    void RewardCase();
    void RewardCoffee();
    void UpdateData();
    void Save();
    void successCallback();
    void errorCallback();
    void ChangeState(const std::string& _state);
    // The hero drinks a cup: the coffee clip, the flag for the next battle, the marker gone.
    void DrinkCoffee();

    std::string Describe() const override { return "state=" + state; }

private:
    void Open(const char* screenState);
    void Click();
    void Lock(platform::Image* image);
    void ShowDay();
    void DressHero();
    void OpenFeaturesByStage();
    void ComeBackFromBattle();
    void SetHeroLayer(const char* layer);
    void SetCatTaps(bool on);
    bool entered_ = false;
    std::string shownLanguage_;
};
