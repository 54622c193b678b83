/*
 * Carries the mechanics cutscenes share: swapping shots, fading an overlay, filling caption labels
 * and leaving for the home scene. A shot change normally goes through Cut, which darkens the
 * screen, runs a callback that sets up the next shot, then clears it. Init has to run before
 * ShowCaption, which reads the language through GM without checking it. Labels, the overlay, the
 * animator and the sound manager may each be absent, and the calls that use them then do nothing.
 */
#include "cutscenes/CutSceneBase.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SceneEntry.h"
#include "core/SceneFlow.h"
#include "platform/Tween.h"

using platform::Color;

void CutSceneBase::Awake() {
    RequireGameState(*this);
}

void CutSceneBase::Init() {
    GM = GameManager::instance;
}

void CutSceneBase::Continue() {
    if (SceneFlow* flow = SceneFlow::instance) flow->TransitionToScene("Home", 0.2f, true);
}

// An index outside the list leaves every shot switched off.
void CutSceneBase::SelectScene(int num) {
    for (platform::GameObject* shot : sceneArr) shot->SetActive(false);
    if (num >= 0 && num < static_cast<int>(sceneArr.size())) sceneArr[num]->SetActive(true);
}

void CutSceneBase::FadeOn(float delay) {
    FadeBlack(delay, 1);
}

void CutSceneBase::FadeOff(float delay) {
    FadeBlack(delay, 0);
}

void CutSceneBase::FadeBlack(float delay, float alpha) {
    if (!blackScreen) return;
    // The lambdas capture this local pointer, so the tween reaches the image without going through
    // the cutscene object.
    platform::Image* image = blackScreen;
    auto get = [image] { return image->color; };
    auto set = [image](Color c) { image->color = c; };
    platform::Tweens::Fade(image, get, set, alpha, kFade).SetDelay(delay);
}

void CutSceneBase::PressContinue() {
    if (SoundManager::instance) SoundManager::instance->Click();
    Continue();
}

// A cut takes the black screen over from one still clearing, so the shot never changes while the
// screen is only half dark.
void CutSceneBase::Cut(float d, std::function<void()> next) {
    if (blackScreen) platform::Tweens::Kill(blackScreen);
    FadeOn(d);
    Invoke("Cut", std::move(next), d + kFade);
    // The extra 0.1 s holds the black while the new shot is put up: with d = 1, `next` runs at 1.2
    // s and clearing starts at 1.3 s.
    FadeOff(d + kFade + 0.1f);
}

void CutSceneBase::ShowCaption(platform::Text* label, const Caption& caption) {
    if (!label) return;
    label->text = caption.For(GM->language);
    label->gameObject->SetActive(true);
}

void CutSceneBase::Hide(platform::Text* label) {
    if (label) label->gameObject->SetActive(false);
}

void CutSceneBase::HideCaptions() {
    Hide(topTxt);
    Hide(bottomTxt);
    Hide(loseTxt);
}

void CutSceneBase::ShowContinue(bool shown) {
    if (btnContinue) btnContinue->SetActive(shown);
}

void CutSceneBase::PlayMain(const std::string& state) {
    if (animator) animator->Play(state);
}

void CutSceneBase::PlayMusicOnce(int slot) {
    if (SoundManager::instance) SoundManager::instance->PlayMusic(slot, false);
}
