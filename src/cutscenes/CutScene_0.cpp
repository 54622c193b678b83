/*
 * Plays a story that branches on the choice of a box. The StopStep event ends the run-in and cuts
 * to the choice; Select_Box stores the pick and opens shot 2, and End_Scene_2 reads it back: box 1
 * leads through shots 3 and 4, box 2 to shot 5. Animation events end the shots and Cut callbacks
 * start the next ones, so the names bound in Awake must match those in the animations.
 */
#include "cutscenes/CutScene_0.h"

#include "core/GameManager.h"
#include "core/SceneFlow.h"

void CutScene_0::Awake() {
    CutSceneHero::Awake();
    // StopStep is not virtual, so the lambda has to be made here to reach this class's version,
    // which also cuts to the choice.
    BindEvent("StopStep", [this] { StopStep(); });
    BindEvent("End_Scene_2", [this] { End_Scene_2(); });
    BindEvent("End_Scene_3", [this] { End_Scene_3(); });
    BindEvent("End_Scene_4", [this] { End_Scene_4(); });
    BindEvent("End_Scene_5", [this] { End_Scene_5(); });
}

void CutScene_0::Start() {
    Init();
    if (GM) RunIn();
}

void CutScene_0::StopStep() {
    CutSceneHero::StopStep();
    Cut(1, [this] { Init_Scene_1(); });
}

void CutScene_0::Init_Scene_1() {
    ShowCaption(topTxt, selectCaption);
    SelectScene(1);
}

// Only the first box counts.
void CutScene_0::Select_Box(int n) {
    if (selectBox != -1) return;
    selectBox = n;
    Cut(0, [this] { Init_Scene_2(); });
}

void CutScene_0::Init_Scene_2() {
    Hide(topTxt);
    SelectScene(2);
    PlayMain("OpenBox");
}

void CutScene_0::End_Scene_2() {
    // Only 1 and 2 continue the story; another value starts no cut.
    if (selectBox == 1) Cut(0, [this] { Init_Scene_3(); });
    if (selectBox == 2) Cut(0, [this] { Init_Scene_5(); });
}

void CutScene_0::Init_Scene_3() {
    SelectScene(3);
    PlayMain("Cat");
}

void CutScene_0::End_Scene_3() {
    Cut(0, [this] { Init_Scene_4(); });
    // Set at once, not inside the cut, so it holds before End_Scene_4 offers the continue button.
    GM->isCat = 1;
}

void CutScene_0::Init_Scene_4() {
    ShowCaption(topTxt, congratsCaption);
    ShowCaption(bottomTxt, foundCaption);
    SelectScene(4);
    PlayMusicOnce(28);
    PlayMain("Meeting");
}

void CutScene_0::End_Scene_4() {
    ShowContinue(true);
}

void CutScene_0::Init_Scene_5() {
    SelectScene(5);
    PlayMain("Alien");
}

void CutScene_0::End_Scene_5() {
    PlayMusicOnce(51);
    ShowCaption(loseTxt, loseCaption);
    ShowContinue(true);
}

// With the cat the battle resumes at level 3 of the stage; any other box goes home.
void CutScene_0::Continue() {
    if (selectBox != 1) return CutSceneBase::Continue();
    GM->curLevel = 3;
    if (SceneFlow* flow = SceneFlow::instance) flow->TransitionToScene("Battle", 0.2f, true);
}
