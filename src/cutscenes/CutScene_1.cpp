/*
 * Runs a single weapon choice with two outcomes. End_Scene_0 leaves the run-in for shot 1, and
 * Select_Gun branches at once: 1 leads to shot 2, any other number to shot 3. The end event of
 * either shot reveals the continue button, and Continue reads selectBox again to choose between
 * the battle and the base class's exit.
 */
#include "cutscenes/CutScene_1.h"

#include "core/GameManager.h"
#include "core/SceneFlow.h"

void CutScene_1::Awake() {
    CutSceneHero::Awake();
    BindEvent("End_Scene_0", [this] { End_Scene_0(); });
    BindEvent("End_Scene_2", [this] { End_Scene_2(); });
    BindEvent("End_Scene_3", [this] { End_Scene_3(); });
}

void CutScene_1::Start() {
    Init();
    // Without a game manager the run-in does not start, so the later steps that use GM are not set
    // going from here.
    if (GM) RunIn();
}

void CutScene_1::End_Scene_0() {
    StopStep();
    Cut(1, [this] { Init_Scene_1(); });
}

void CutScene_1::Init_Scene_1() {
    ShowCaption(topTxt, selectCaption);
    SelectScene(1);
}

// Only the first weapon counts; every one but the pistol brings the zombies.
void CutScene_1::Select_Gun(int n) {
    if (selectBox != -1) return;
    selectBox = n;
    if (n == 1)
        Cut(0, [this] { Init_Scene_2(); });
    else
        Cut(0, [this] { Init_Scene_3(); });
}

void CutScene_1::Init_Scene_2() {
    PlayMusicOnce(28);
    ShowCaption(topTxt, congratsCaption);
    ShowCaption(bottomTxt, foundCaption);
    SelectScene(2);
    PlayMain("Pistol");
}

void CutScene_1::End_Scene_2() {
    ShowContinue(true);
}

void CutScene_1::Init_Scene_3() {
    Hide(topTxt);
    Hide(bottomTxt);
    SelectScene(3);
    PlayMain("ZombieAttack");
}

void CutScene_1::End_Scene_3() {
    PlayMusicOnce(51);
    ShowCaption(loseTxt, loseCaption);
    ShowContinue(true);
}

// The pistol is granted only as the player leaves with it.
void CutScene_1::Continue() {
    if (selectBox != 1) return CutSceneBase::Continue();
    GM->isPistol = 1;
    GM->curLevel = 4;
    // Requested last, so the flag and the level are stored before the battle scene is asked for.
    if (SceneFlow* flow = SceneFlow::instance) flow->TransitionToScene("Battle", 0.2f, true);
}
