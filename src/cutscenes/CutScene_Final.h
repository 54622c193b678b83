#pragma once
#include "cutscenes/CutSceneHero.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"

class AccumClose;
class AccumField;

// The ending: the heroes reach their vehicle, the player starts it by wiring the battery, and they
// drive off with the thanks to the player.
class CutScene_Final : public CutSceneHero {
public:
    static constexpr float kThanksDelay = 3.0f;

    platform::GameObject* game = nullptr;
    AccumClose* accumClose = nullptr;
    AccumField* accumField = nullptr;
    platform::Vec3 paralax;
    platform::SpriteRenderer* rend = nullptr;
    Caption startCaption;
    Caption congratsCaption;
    Caption thanksCaption;

    void Awake() override;
    void Start() override;

    void End_Scene_0();
    void Init_Scene_1();
    void End_Scene_1();
    void Init_Scene_2();
    void End_Scene_2();
    void Init_Scene_3();
    void Final();

private:
    platform::Routine MoveBack();
};
