/*
 * Starts the hero's run-in and switches his two animators between running and standing: RunIn
 * stills the legs' animator, and InitStep turns it on as the body goes idle.
 */
#include "cutscenes/CutSceneHero.h"

void CutSceneHero::Awake() {
    CutSceneBase::Awake();
    BindEvent("InitStep", [this] { InitStep(); });
}

void CutSceneHero::InitStep() {
    if (playerAnim) playerAnim->Play("Player_Idle");
    SetLegs(true);
}

void CutSceneHero::StopStep() {
    SetLegs(false);
}

void CutSceneHero::RunIn() {
    HideCaptions();
    ShowContinue(false);
    SelectScene(0);
    if (playerAnim) playerAnim->Play("Player_Run");
    SetLegs(false);
    PlayMain("Run");
}

void CutSceneHero::SetLegs(bool on) {
    if (legAnim) legAnim->SetEnabled(on);
}
