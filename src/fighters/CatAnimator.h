#pragma once
#include "fighters/CatController.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/ParticleEffect.h"

// Plays the cat's states, its legs while it steps, the flame spray's props and the victory dance,
// and hands the clips' events on to the controller.
class CatAnimator : public platform::Component {
public:
    CatController* catController = nullptr;
    platform::Animator* animator = nullptr;
    platform::Animator* legsAnimator = nullptr;
    platform::GameObject* aerozole = nullptr;
    platform::GameObject* flame = nullptr;
    platform::ParticleEffect* fire = nullptr;

    void Awake() override;  // binds the animation events
    void Init();
    void PlayAnimation(CatController::State state);
    void Legs_Play();
    void Legs_Stop();
    void Dance();
    void EndAnimation();
    void End_Flame();
    void MeleAttack();
    void ClawDamage();
    void ClawAttack();
    void GunAttack();
    void GrenadeAttack();
    void EndDance();

private:
    void ShowFlame(bool shown);
    bool isRight = true;
};
