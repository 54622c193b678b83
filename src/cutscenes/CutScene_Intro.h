#pragma once
#include "cutscenes/CutSceneBase.h"

// The opening. The continue button is up from the start, so the story can be skipped.
class CutScene_Intro : public CutSceneBase {
public:
    Caption introCaption;

    void Awake() override;
    void Start() override;

    // Animation event: cut to the next shot of the opening.
    void Next_Shot();

private:
    int shot_ = 0;
};
