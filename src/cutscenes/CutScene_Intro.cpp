/*
 * Shows the caption and shot 0, then moves one shot on at each Next_Shot event.
 */
#include "cutscenes/CutScene_Intro.h"

void CutScene_Intro::Awake() {
    CutSceneBase::Awake();
    BindEvent("Next_Shot", [this] { Next_Shot(); });
}

void CutScene_Intro::Start() {
    Init();
    if (!GM) return;
    ShowCaption(topTxt, introCaption);
    Hide(loseTxt);
    SelectScene(0);
}

void CutScene_Intro::Next_Shot() {
    // Captured by value, so each cut shows the number it was asked for even if shot_ moves on
    // first.
    int next = ++shot_;
    Cut(0, [this, next] { SelectScene(next); });
}
