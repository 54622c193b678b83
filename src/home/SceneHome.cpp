/*
 * Runs the home scene by keeping the name of the open screen in state and passing switches through
 * ChangeState, which sets the room's buttons, the cat's taps and the hero's layer to match. Awake
 * checks the entry and subscribes to video rewards; Start then fetches GM, which several methods
 * use without a check, so they must not run before it. Buttons go through Open, which works only
 * from normal, and the Close methods lead back there. ToBattle prepares GameManager's fields first
 * and then enters the final battle state, which starts the move to the map.
 */
#include "home/SceneHome.h"

#include "audio/SoundManager.h"
#include "core/AdsManager.h"
#include "core/Caption.h"
#include "core/GameManager.h"
#include "core/Saturating.h"
#include "core/SceneEntry.h"
#include "core/SceneFlow.h"
#include "crafting/ScreenCraft.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "home/CoffeeScreen.h"
#include "home/ScreenCredits.h"
#include "home/ScreenReset.h"
#include "home/ScreenSettings.h"
#include "home/Upgrade.h"
#include "platform/Button.h"
#include "platform/Resources.h"
#include "platform/SortingGroup.h"
#include "safe/SceneCase.h"

namespace {

constexpr int kClickSound = 24;
constexpr int kLeaveSound = 19;
constexpr int kLastStage = 19;
constexpr int kFirstAdvertStage = 5;  // interstitials once more than four stages are done
constexpr int kReturnsPerAdvert = 3;

const Caption kDay{"День ", "Day "};

}  // namespace

void SceneHome::Awake() {
    // A refused entry also stops Start, leaving GM null, and the check in Update then keeps it
    // idle.
    entered_ = RequireGameState(*this);
    if (!entered_ || !AdsManager::instance) return;
    // The callback tests its Ref so that a reward arriving after the home is gone does nothing.
    AdsManager::instance->onRewardAtHome.AddListener(
        [home = platform::Ref<SceneHome>(this)](const std::string& placement) {
            if (!home) return;
            if (placement == "Case") home->RewardCase();
            if (placement == "Cofe") home->RewardCoffee();
        });
}

// The home is the one that listens for its videos; once it goes, nobody does.
void SceneHome::OnDestroy() {
    if (AdsManager::instance) AdsManager::instance->onRewardAtHome.RemoveAllListeners();
}

void SceneHome::Start() {
    if (!entered_) return;
    GM = GameManager::instance;
    DressHero();
    if (screenCraft) screenCraft->Init();
    ChangeState("normal");
    OpenFeaturesByStage();
    UpdateData();
    GM->isCoffee = false;
    if (coffeeMachine) coffeeMachine->SetActive(GM->isCoffeeMachine == 1);
    if (GM->isFromBattle) ComeBackFromBattle();
    // Comes after ComeBackFromBattle so that the label shows the day already counted up.
    ShowDay();
    if (ScreenSettings::ReopensAfterLanguageSwitch()) ChangeState("settings");
}

void SceneHome::Update() {
    // ShowDay stores the language it wrote, so a switch rewrites the label once, not every frame.
    if (GM && GM->language != shownLanguage_) ShowDay();
}

// Upgrades after the first stage, the safe after the third, coffee after the fourth.
void SceneHome::OpenFeaturesByStage() {
    // At curStage 3, for example, upgrades and the safe are initialised while coffee stays locked.
    if (GM->curStage <= 0)
        Lock(btnUpgrade_Img.Get());
    else if (upgrade)
        upgrade->Init();
    if (GM->curStage > 2) {
        if (sceneCase) sceneCase->Init();
    } else {
        Lock(btnCase_Img.Get());
    }
    if (GM->curStage < 4) {
        Lock(btnCoffe_img.Get());
        if (indicCoffe) indicCoffe->SetActive(false);
    } else if (indicCoffe) {
        indicCoffe->SetActive(!GM->isCoffee);
    }
}

void SceneHome::ComeBackFromBattle() {
    if (GM->isFinal == 0) GM->day = SaturatingAdd(GM->day, 1);
    // Cleared before SaveData so that the save cannot record a return that has already been
    // counted.
    GM->isFromBattle = false;
    GM->SaveData();
    if (GM->curStage < kFirstAdvertStage) return;
    GM->adsCount = SaturatingAdd(GM->adsCount, 1);
    // Counts of 1 and 2 pass quietly, and a count of 3 asks for an interstitial. The count is not
    // reset here.
    if (GM->adsCount >= kReturnsPerAdvert && AdsManager::instance)
        AdsManager::instance->Show_Inter();
}

void SceneHome::ShowDay() {
    shownLanguage_ = GM->language;
    if (dayTxt) dayTxt->text = kDay.For(GM->language) + std::to_string(GM->day);
}

void SceneHome::DressHero() {
    if (!player) return;
    if (auto* pc = player->GetComponent<PlayerController>()) pc->Change_Skin();
    if (auto* animator = player->GetComponent<PlayerAnimator>())
        animator->PlayAnimation(PlayerController::State::DemoIdle);
}

void SceneHome::Lock(platform::Image* image) {
    if (!image) return;
    image->sprite = platform::Resources::LoadSprite("UI/BtnLock");
    // This class never turns the button on again.
    if (auto* button = image->GetComponent<platform::Button>()) button->interactable = false;
}

void SceneHome::Click() {
    if (GM && SoundManager::instance) SoundManager::instance->PlaySound(kClickSound);
}

void SceneHome::SetHeroLayer(const char* layer) {
    if (!player) return;
    if (auto* group = player->GetComponent<platform::SortingGroup>())
        group->sortingLayerName = layer;
}

void SceneHome::SetCatTaps(bool on) {
    if (catBox) catBox->SetEnabled(on);
}

void SceneHome::ChangeState(const std::string& _state) {
    // Once the battle is chosen, late presses or closes can no longer change the state while the
    // scene is leaving.
    if (state == "battle") return;
    state = _state;
    if (AdsManager::instance) AdsManager::instance->ForgetReward();
    SetCatTaps(state == "normal");
    if (homeButtons) homeButtons->SetActive(state == "normal");
    if (state == "normal") {
        // Only normal and craft set the layer; the other screens opened from the room keep
        // Layer_3.
        SetHeroLayer("Layer_3");
    } else if (state == "craft") {
        if (screenCraft) screenCraft->Open("head");
        SetHeroLayer("Layer_5");
    } else if (state == "upgrade") {
        Click();
        if (upgrade) upgrade->Open();
    } else if (state == "case") {
        Click();
        if (sceneCase) sceneCase->Open();
    } else if (state == "settings") {
        Click();
        if (screenSettings) screenSettings->Open();
    } else if (state == "credits") {
        Click();
        if (screenCredits) screenCredits->Open();
    } else if (state == "coffee") {
        Click();
        if (GM->isCoffeeMachine == 0) {
            if (coffeeScreen) coffeeScreen->Open();
        } else {
            // CloseCCoffee calls ChangeState again from inside this call, so the state is already
            // normal when the outer call ends; code added after the chain must not expect coffee.
            DrinkCoffee();
            CloseCCoffee();
        }
    } else if (state == "battle") {
        // The guard at the top lets this branch run only once, so repeated calls do not start the
        // transition again.
        successCallback();
    }
}

void SceneHome::DrinkCoffee() {
    if (player)
        if (auto* animator = player->GetComponent<PlayerAnimator>())
            animator->PlayAnimation(PlayerController::State::DemoCofe);
    // ToBattle reads this flag to fill coffeeCurTime from coffeeMaxTime.
    GM->isCoffee = true;
    if (indicCoffe) indicCoffe->SetActive(false);
}

void SceneHome::Open(const char* screenState) {
    if (state != "normal") return;
    ChangeState(screenState);
}

void SceneHome::OpenCraft() {
    Open("craft");
}
void SceneHome::OpenUpgrade() {
    Open("upgrade");
}
void SceneHome::OpenCase() {
    Open("case");
}
void SceneHome::OpenSettings() {
    Open("settings");
}
void SceneHome::OpenCredits() {
    Open("credits");
}
void SceneHome::OpenCoffee() {
    Open("coffee");
}

void SceneHome::CloseCraft() {
    Click();
    ChangeState("normal");
    if (screenCraft) screenCraft->Close();
    // Last, so the save includes whatever closing the screen may have changed.
    Save();
}

void SceneHome::CloseUpgrade() {
    Click();
    ChangeState("normal");
    if (upgrade) upgrade->gameObject->SetActive(false);
    Save();
}

void SceneHome::CloseCase() {
    Click();
    ChangeState("normal");
    if (sceneCase) sceneCase->gameObject->SetActive(false);
}

void SceneHome::CloseSettings() {
    Click();
    ChangeState("normal");
    if (screenSettings) screenSettings->Close();
    Save();
}

void SceneHome::CloseCredits() {
    Click();
    ChangeState("normal");
    if (screenCredits) screenCredits->Close();
}

void SceneHome::CloseReset() {
    Click();
    ChangeState("normal");
    if (screenReset) screenReset->gameObject->SetActive(false);
}

void SceneHome::CloseCCoffee() {
    Click();
    ChangeState("normal");
    if (coffeeScreen) coffeeScreen->Close();
}

void SceneHome::BuyCoffeeMachine() {
    GM->isCoffeeMachine = 1;
    if (coffeeMachine) coffeeMachine->SetActive(true);
    if (coffeeScreen) coffeeScreen->Close();
    ChangeState("normal");
}

void SceneHome::RewardCase() {
    // A reward that lands after the safe was closed is dropped.
    if (state == "case" && sceneCase) sceneCase->Reward();
}

void SceneHome::RewardCoffee() {
    if (state == "coffee" && coffeeScreen) coffeeScreen->AddCoffee();
}

void SceneHome::UpdateData() {
    // GM is tested because a caller may come before Start has set it.
    if (greenTxt && GM) greenTxt->text = std::to_string(GM->green);
}

void SceneHome::Save() {
    GM->SaveData();
}

void SceneHome::ToBattle() {
    if (state != "normal") return;
    GM->curLevel = 0;
    if (GM->isCoffee) GM->coffeeCurTime = GM->coffeeMaxTime;
    // A curStage of 20 becomes 19, and the lowered value is kept in GM.
    if (GM->curStage > kLastStage) GM->curStage = kLastStage;
    GM->isFromBattle = true;
    // Last, because entering battle starts the transition at once and the map reads curStage.
    ChangeState("battle");
}

void SceneHome::successCallback() {
    if (SceneFlow* flow = SceneFlow::instance) flow->TransitionToScene("Map", 0.2f, true);
    if (SoundManager::instance) SoundManager::instance->PlaySound(kLeaveSound);
}

void SceneHome::errorCallback() {
    // A failure still leaves for the map, so the player is not stuck in the final battle state.
    successCallback();
}
