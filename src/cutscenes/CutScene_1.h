#pragma once
#include "cutscenes/CutSceneHero.h"

// The weapon choice: one of the weapons is the pistol.
class CutScene_1 : public CutSceneHero {
public:
    int selectBox = -1;
    Caption selectCaption;
    Caption congratsCaption;
    Caption foundCaption;

    void Awake() override;
    void Start() override;
    void Continue() override;

    void End_Scene_0();
    void Init_Scene_1();
    void Select_Gun(int n);
    void Init_Scene_2();
    void End_Scene_2();
    void Init_Scene_3();
    void End_Scene_3();
};
