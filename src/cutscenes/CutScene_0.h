/*
 * Declares a cutscene whose later steps and exit all depend on one stored choice.
 */
#pragma once
#include "cutscenes/CutSceneHero.h"

// The box choice: one box holds the cat, Milro.
class CutScene_0 : public CutSceneHero {
public:
    // -1 until a box is taken, which is how Select_Box knows the first tap.
    int selectBox = -1;
    Caption selectCaption;
    Caption congratsCaption;
    Caption foundCaption;

    void Awake() override;
    void Start() override;
    void Continue() override;

    // Hides the base's StopStep, which is not virtual: called through a CutSceneHero pointer, the
    // legs would stop but no cut would follow.
    void StopStep();
    void Init_Scene_1();
    void Select_Box(int n);
    void Init_Scene_2();
    void End_Scene_2();
    void Init_Scene_3();
    void End_Scene_3();
    void Init_Scene_4();
    void End_Scene_4();
    void Init_Scene_5();
    void End_Scene_5();
};
