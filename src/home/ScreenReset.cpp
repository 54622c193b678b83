/*
 * Asks for a confirmation and, on Yes, wipes the progress, saves and leaves the scene. The opener
 * calls Init and sets restartAtOnce before showing the panel; that flag picks between an immediate
 * load and a transition. No and Close only hide the panel.
 */
#include "home/ScreenReset.h"

#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "home/MenuText.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

constexpr MenuText kAttention{"Внимание!", "Attention!"};
constexpr MenuText kQuestion{"Это сотрет\n текущий прогресс.\n Удалить?",
                             "It will erase your\n current progtess.\n Reset?"};
constexpr MenuText kYes{"Да", "Yes"};
constexpr MenuText kNo{"Нет", "No"};
constexpr float kToIntro = 0.1f;

}  // namespace

void ScreenReset::OnEnable() {
    Translate();
}

void ScreenReset::Init() {
    if (!GM) GM = GameManager::instance;
}

// Reset_vars keeps the volumes, the safe's code and the coffee machine.
void ScreenReset::Touch_Yes() {
    Init();
    // With no game to reset, Yes does nothing and the question stays on screen.
    if (!GM) return;
    GM->Reset_vars();
    // The save has to follow the reset, or the store would keep the old progress.
    GM->SaveData();
    gameObject->SetActive(false);
    if (restartAtOnce)
        GetEngine().LoadScene("Stage_1");
    else if (SceneFlow* flow = SceneFlow::instance)
        flow->TransitionToScene("Intro", kToIntro, true);
}

void ScreenReset::Touch_No() {
    gameObject->SetActive(false);
}

void ScreenReset::Close() {
    gameObject->SetActive(false);
}

void ScreenReset::Translate() {
    if (GameManager* gm = GameManager::instance) WriteLabels(gm->language);
}

void ScreenReset::WriteLabels(const std::string& language) {
    WriteText(attantionTxt.Get(), kAttention, language);
    WriteText(textTxt.Get(), kQuestion, language);
    WriteText(yesTxt.Get(), kYes, language);
    WriteText(noTxt.Get(), kNo, language);
}
