/*
 * Closes the loop between the cat's clips and CatController. The controller picks a state,
 * PlayAnimation starts its clip, and the clip's events, bound by name in Awake, call the
 * controller's attack methods or CheckState, which may pick the next state. The flame props are
 * tied to this loop: they go on with the flame clip and off at End_Flame.
 */
#include "fighters/CatAnimator.h"

using State = CatController::State;

namespace {

const char* StateName(State state) {
    switch (state) {
        case State::Idle:
            return "Cat_Idle";
        case State::Attack:
            return "Cat_Attack";
        case State::Run:
            return "Car_Run";
        case State::Paw:
            return "Cat_Paw";
        case State::Machinegun:
            return "Car_Machine";
        case State::Grenade:
            return "Cat_Grenade";
        case State::Flame:
            return "Cat_Flame";
        case State::Drag:
            return "Car_Drag";
        // No clip for this state: on null PlayAnimation returns and the current clip runs on.
        case State::Demo:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void CatAnimator::Awake() {
    if (!animator) animator = GetComponent<platform::Animator>();
    BindEvent("EndAnimation", [this] { EndAnimation(); });
    BindEvent("End_Flame", [this] { End_Flame(); });
    BindEvent("MeleAttack", [this] { MeleAttack(); });
    BindEvent("ClawDamage", [this] { ClawDamage(); });
    BindEvent("ClawAttack", [this] { ClawAttack(); });
    BindEvent("GunAttack", [this] { GunAttack(); });
    BindEvent("GrenadeAttack", [this] { GrenadeAttack(); });
    BindEvent("EndDance", [this] { EndDance(); });
}

void CatAnimator::Init() {
    animator = GetComponent<platform::Animator>();
    Legs_Stop();
}

void CatAnimator::PlayAnimation(State state) {
    const char* name = StateName(state);
    if (!name || !animator) return;
    if (state == State::Flame) ShowFlame(true);
    animator->Play(name);
}

void CatAnimator::ShowFlame(bool shown) {
    if (aerozole) aerozole->SetActive(shown);
    if (flame) flame->SetActive(shown);
    if (!fire) return;
    if (shown)
        fire->Play();
    else
        fire->Stop();
}

void CatAnimator::Legs_Play() {
    if (!legsAnimator) return;
    legsAnimator->SetEnabled(true);
    legsAnimator->Rebind();
}

void CatAnimator::Legs_Stop() {
    if (!legsAnimator) return;
    // Rebound before being switched off, so the legs rest in their starting pose and not in
    // mid-step.
    legsAnimator->Rebind();
    legsAnimator->SetEnabled(false);
}

void CatAnimator::Dance() {
    if (animator) animator->Play("Cat_Dance_1");
}

void CatAnimator::EndAnimation() {
    if (catController) catController->CheckState();
}

void CatAnimator::End_Flame() {
    // The props and the damage stop before CheckState, which may take another queued flame. Called
    // after it, these two steps would hide the new spray and cancel its delayed start.
    ShowFlame(false);
    if (!catController) return;
    catController->StopFlame();
    catController->CheckState();
}

void CatAnimator::MeleAttack() {
    if (catController) catController->Mele_Attack();
}

void CatAnimator::ClawDamage() {
    if (catController) catController->ClawDamage();
}

void CatAnimator::ClawAttack() {
    if (catController) catController->ClawAttack();
}

void CatAnimator::GunAttack() {
    if (catController) catController->GunAttack();
}

void CatAnimator::GrenadeAttack() {
    if (catController) catController->GrenadeAttack();
}

// The dance has no end of its own: the cat turns round at the end of every figure.
void CatAnimator::EndDance() {
    // The first figure ends with an x scale of -1, the second with 1 again.
    isRight = !isRight;
    transform().localScale = {isRight ? 1.0f : -1.0f, 1, 1};
}
