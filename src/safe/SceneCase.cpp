/*
 * Takes the safe from a drawn code to ten thrown items. Init must run before the other steps,
 * since it fetches the GameManager that they use. A right code in CheckPass and a granted Reward
 * both pass through Unlock and MoveToCentre; the finished move starts the opening clip, whose Fall
 * event fills the grids and saves. The code and the waiting case live in the GameManager, while
 * isUnlock and isBackAvaliable here bar a second opening and an early exit.
 */
#include "safe/SceneCase.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "core/AdsManager.h"
#include "core/GameManager.h"
#include "crafting/ItemCase.h"
#include "crafting/ScreenCraft.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "safe/PassNum.h"

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr int kDigits = 3;
constexpr int kDigitBound = 9;  // drawn digits are 0 ... 8; the wheels still show 9
constexpr int kTurnSlot = 20;
constexpr int kOpenSlot = 21;
constexpr int kWrongSlot = 40;
constexpr float kThrowTurn = 90;
const char* const kKinds[] = {"head", "body", "weapon"};

void SetActive(const platform::Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// An empty list counts as no code too, since all_of holds for zero digits; {0, 0, 5} is a code.
bool NoCode(const std::vector<int>& pass) {
    return std::all_of(pass.begin(), pass.end(), [](int d) { return d == 0; });
}
}  // namespace

void SceneCase::Awake() {
    BindEvent("Fall", [this] { Fall(); });
}

void SceneCase::Init() {
    GM = GameManager::instance;
    SetActive(indic, GM->isCase == 1);
    // A code drawn earlier is kept, so only an empty or all-zero one is replaced.
    if (NoCode(GM->pass)) DrawCode();
    for (auto& wheel : passArr)
        if (PassNum* w = wheel.Get()) w->Init();
    if (platform::Animator* player = animator.Get()) player->SetEnabled(false);
    arr.clear();
}

// Each digit from 0 ... 8, first to third. Three zeros read as "no code" and would be drawn again
// at the next start, so the safe would open to 000 until then: such a draw is made again at once.
void SceneCase::DrawCode() {
    // The zeros fix the length at three and make the loop below run at least once.
    GM->pass.assign(kDigits, 0);
    while (NoCode(GM->pass))
        for (int& digit : GM->pass) digit = platform::Random::Range(0, kDigitBound);
}

void SceneCase::Open() {
    if (platform::Animator* player = animator.Get()) player->SetEnabled(false);
    bool waiting = GM->isCase != 0;
    SetActive(buttonsObj, waiting);
    SetActive(caseObj, waiting);
    SetActive(noTxt, !waiting);
    // A shake cut short by leaving the safe left the wheels off their place.
    if (GameObject* wheels = buttonsObj.Get(); wheels && wheelsRest_)
        wheels->transform.localPosition = *wheelsRest_;
    isBackAvaliable = true;
    gameObject->SetActive(true);
}

void SceneCase::CheckPass() {
    if (isUnlock) return;
    // The lengths must agree first, which also keeps the index into pass in range. The loop stops
    // at the first mismatch, and a missing wheel counts as one.
    bool right = GM->pass.size() == passArr.size();
    for (size_t i = 0; right && i < passArr.size(); ++i)
        right = passArr[i].Get() && passArr[i]->num == GM->pass[i];
    if (!right) {
        Sound(kWrongSlot);
        // A second wrong try replaces the running shake; two at once would both write the wheels'
        // position.
        StopRoutine("ShakeWheels");
        StartRoutine("ShakeWheels", ShakeWheels());
        return;
    }
    Unlock();
    SetActive(buttonsObj, false);
    MoveToCentre();
}

void SceneCase::ShowAd() {
    if (AdsManager::instance) AdsManager::instance->Show_Reward("Case");
}

void SceneCase::Reward() {
    if (isUnlock) return;
    // Unlocking before the routine starts bars CheckPass and Exit while the wheels turn. With
    // three wheels that takes 0.5 + 3 * 0.5 = 2 seconds before the safe moves.
    Unlock();
    StartRoutine("RewardAnimation", RewardAnimation());
}

// From here the safe cannot be left until it has fallen, and cases drop again after 30 kills.
void SceneCase::Unlock() {
    isUnlock = true;
    isBackAvaliable = false;
    GM->isCase = 0;
    GM->numCase = 0;
}

// A wrong code: the wheels shake side to side, dying away, and come back to their place.
platform::Routine SceneCase::ShakeWheels() {
    // The place is recorded once only: a shake restarted in mid-swing would otherwise take the
    // displaced wheels for their rest.
    if (GameObject* wheels = buttonsObj.Get(); wheels && !wheelsRest_)
        wheelsRest_ = wheels->transform.localPosition;
    for (float t = 0; t < kShakeTime; t += platform::Time::deltaTime()) {
        GameObject* wheels = buttonsObj.Get();
        if (!wheels || !wheelsRest_) co_return;
        // Three full swings, scaled by a factor that falls from 1 to 0. At t = 0.1 the sine is -1
        // and the factor 0.75, so the wheels stand 18 pixels to the left.
        float swing = std::sin(t * 2 * 3.14159265f * 3 / kShakeTime) * (1 - t / kShakeTime);
        wheels->transform.localPosition = *wheelsRest_ + Vec3{kShakeReach * swing, 0, 0};
        co_await platform::NextFrame{};
    }
    // The last frame seldom falls exactly on the end of the shake, so the place is set outright.
    if (GameObject* wheels = buttonsObj.Get(); wheels && wheelsRest_)
        wheels->transform.localPosition = *wheelsRest_;
}

platform::Routine SceneCase::RewardAnimation() {
    for (auto& wheel : passArr)
        if (PassNum* w = wheel.Get()) w->Select(0);
    co_await platform::WaitSeconds{kWheelPause};
    for (size_t i = 0; i < passArr.size() && i < GM->pass.size(); ++i) {
        if (PassNum* w = passArr[i].Get()) w->Select(GM->pass[i]);
        Sound(kTurnSlot);
        co_await platform::WaitSeconds{kWheelPause};
    }
    SetActive(buttonsObj, false);
    MoveToCentre();
}

void SceneCase::MoveToCentre() {
    // The clip waits for the move to complete, so it plays with the safe already at the centre.
    if (GameObject* safe = caseObj.Get())
        platform::Tweens::Move(safe, {0, 0, 0}, kToCentre).OnComplete([this] { StartAnimation(); });
}

void SceneCase::StartAnimation() {
    // Cleared no sooner than this, because RewardAnimation still reads the code while it turns the
    // wheels. The next Init then draws a new one.
    GM->pass.assign(kDigits, 0);
    Sound(kOpenSlot);
    if (platform::Animator* player = animator.Get()) {
        player->SetEnabled(true);
        player->Play();
    }
}

void SceneCase::Fall() {
    isBackAvaliable = true;
    SetActive(indic, false);
    if (GameObject* safe = caseObj.Get()) {
        // Without a fall point the safe turns on the spot.
        Vec3 to = fall_point.Get() ? fall_point->transform.Position() : safe->transform.Position();
        platform::Tweens::Move(safe, to, kFallTime).SetEase(platform::Ease::InQuint);
        platform::Tweens::Rotate(safe, kFallTurn, kFallTime).SetEase(platform::Ease::InQuint);
    }
    // Work on the crafting screen lives in its copies until it closes; keep it before the items
    // go into the stored grids that the screen is rebuilt from.
    ScreenCraft* craft = screenCraft.Get();
    if (craft && !craft->type.empty()) craft->WriteBack();
    for (int i = 0; i < kItems; ++i) ThrowItem();
    // Has to follow the throws, since items added later would lie over the button.
    if (GameObject* back = backBtn.Get()) back->transform.SetAsLastSibling();
    // The stored grids now hold the new items, so rebuilding the screen once shows them all.
    if (craft) craft->Restore();
    GM->SaveData();
}

void SceneCase::ThrowItem() {
    if (!itemTemplate) return;
    GameObject* item = GetEngine().Instantiate(itemTemplate, gameObject);
    // The kind picks both the name and the grid, so the two must keep one order: 0 head, 1 body, 2
    // weapon.
    int kind = GM->DrawItemKind();
    const char* type = kKinds[std::clamp(kind, 0, 2)];
    int level = GM->GetBoxId(type);
    if (auto* picture = item->GetComponent<ItemCase>()) picture->Init(level, type);
    std::vector<int>& grid = kind == 0 ? GM->headArr : kind == 1 ? GM->bodyArr : GM->weaponArr;
    // A zero marks a free cell: level 2 turns {3, 0, 0} into {3, 2, 0}. When the grid is full the
    // level is not stored, though the item is still thrown.
    auto empty = std::find(grid.begin(), grid.end(), 0);
    if (empty != grid.end()) *empty = level;
    float X = x_point.Get() ? x_point->transform.Position().x : 0;
    float Y = y_point.Get() ? y_point->transform.Position().y : 0;
    float x = platform::Random::Range(-X, X);
    float y = platform::Random::Range(-Y, Y);
    float reach = std::hypot(X, Y);
    // The time grows with the distance, so near and far items fly at a like pace. With X = 400 and
    // Y = 300 the reach is 500, and an item landing at (240, 180) takes 300 / 500 = 0.6 seconds. A
    // zero reach would divide by zero, hence the check.
    float t = reach > 0 ? std::min(kMaxThrow, std::hypot(x, y) / reach) : 0;
    platform::Tweens::Move(item, {x, y, 0}, t).SetEase(platform::Ease::OutCirc);
    platform::Tweens::Rotate(item, platform::Random::Range(-kThrowTurn, kThrowTurn), t)
        .SetEase(platform::Ease::OutCirc);
    arr.push_back(item);
}

void SceneCase::Exit() {
    // Ignored between Unlock and Fall, so the items are in the grids before the safe can be left.
    if (!isBackAvaliable) return;
    for (auto it = arr.rbegin(); it != arr.rend(); ++it)
        if (GameObject* item = it->Get()) GetEngine().Destroy(item);
    arr.clear();
    // Called last, when the thrown pictures are destroyed and the list is empty; the stored levels
    // stay.
    onExit.Invoke();
}

std::string SceneCase::Describe() const {
    return std::string("isUnlock=") + (isUnlock ? "true" : "false") +
           " isBackAvaliable=" + (isBackAvaliable ? "true" : "false");
}

void SceneCase::Sound(int slot) const {
    if (GM && SoundManager::instance) SoundManager::instance->PlaySound(slot);
}
