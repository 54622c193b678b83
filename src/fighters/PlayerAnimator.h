#pragma once
#include "fighters/PlayerController.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/ParticleEffect.h"

class GameManager;

// Plays the hero's states, his legs while stepping, the dances and the coffee sequence, and hands
// the clips' events on to the controller.
class PlayerAnimator : public platform::Component {
public:
    PlayerController* playerController = nullptr;
    platform::Animator* animator = nullptr;
    platform::Animator* legsAnimator = nullptr;
    int num = 0;
    platform::ParticleEffect* coffeeFx = nullptr;

    void Awake() override;  // binds the animation events
    void Init();
    void PlayAnimation(PlayerController::State state);
    void Legs_Play();
    void Legs_Stop();
    void Dance();
    void BossDance();
    void EndDance();
    void Death();
    void EndAnimation();
    void MeleAttack();
    void Leg_Attack();
    void Pistol_Attack();
    void Whoosh();
    void StartCoffeeAnimation();
    void CoffeeFx();
    void StopCoffeeAnimation();
    bool IsDancing() const { return isDance; }

private:
    void Face(bool right);

    GameManager* GM = nullptr;
    bool isRight = true;
    bool isDance = false;
};
