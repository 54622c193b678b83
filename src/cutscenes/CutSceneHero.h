#pragma once
#include "cutscenes/CutSceneBase.h"

// A cutscene that opens with the hero running in: his body's and his stepping legs' players.
class CutSceneHero : public CutSceneBase {
public:
    platform::Animator* playerAnim = nullptr;
    platform::Animator* legAnim = nullptr;

    void Awake() override;

    // Animation events of the run-in.
    void InitStep();
    void StopStep();

protected:
    // Captions and continue hidden, shot 0, the hero running, legs still, main state "Run".
    void RunIn();
    void SetLegs(bool on);
};
