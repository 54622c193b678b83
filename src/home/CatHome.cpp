/*
 * Switches the cat between a sleeping and an eating clip, or turns its object off unless isCat is
 * 1. A tap clears isSleep, and further taps are ignored until StartSleep, bound to the clip's
 * event in Awake, sets it again.
 */
#include "home/CatHome.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "home/SceneHome.h"

namespace {
constexpr int kEatSound = 43;
}

void CatHome::Awake() {
    BindEvent("StartSleep", [this] { StartSleep(); });
}

void CatHome::Start() {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->isCat != 1) {
        gameObject->SetActive(false);
        return;
    }
    StartSleep();
}

void CatHome::StartSleep() {
    isSleep = true;
    if (animator) animator->Play("CatSleep");
}

void CatHome::OnPointerDown() {
    if (!isSleep || !sceneHome || sceneHome->state != "normal") return;
    isSleep = false;
    if (animator) animator->Play("CatEat");
    GameManager* gm = GameManager::instance;
    if (gm && SoundManager::instance) SoundManager::instance->PlaySound(kEatSound);
}
