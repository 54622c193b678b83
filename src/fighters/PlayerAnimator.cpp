/*
 * Turns the hero's states into clips and passes the clips' events back to the controller. This
 * closes the fighting loop: a clip ends, EndAnimation calls CheckState, and CheckState plays the
 * next clip. Dances run without the controller, through `num` and EndDance. Figures without a
 * controller are allowed, so the handlers that forward events test for one.
 */
#include "fighters/PlayerAnimator.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "fighters/PlayerSkin.h"
#include "platform/Random.h"

using State = PlayerController::State;

namespace {

constexpr int kWhooshSound = 2;
constexpr int kCoffeeSound = 49;
constexpr int kDanceTurns = 4;
constexpr int kBossDanceTurns = 80;
constexpr int kLastCommonPunch = 90;  // draws 0..90 of 0..99 play the common punch

const char* StateName(State state) {
    switch (state) {
        case State::Mele_Attack:
            // Drawn anew on each call, so 91 punches in 100 use the common clip on average.
            return platform::Random::Range(0, 100) <= kLastCommonPunch ? "Player_Attack"
                                                                       : "Player_Attack2";
        case State::Leg_Attack:
            return "Player_LegAttack";
        case State::Idle:
            return "Player_Idle";
        case State::Run:
            return "Player_Run";
        case State::DemoIdle:
            return "Player_DemoIdle";
        case State::Pistol:
            return "Player_Pistol";
        case State::DemoCraft:
            return "Player_DemoCraft";
        case State::DemoCofe:
            return "Player_Coffee";
    }
    // For a state with no clip here, PlayAnimation leaves the current clip running.
    return nullptr;
}

}  // namespace

// The home figures play clips before anyone calls Init, so the links are taken here as well.
void PlayerAnimator::Awake() {
    GM = GameManager::instance;
    // A link already set is kept here, while Init always takes the figure's own animator.
    if (!animator) animator = GetComponent<platform::Animator>();
    BindEvent("EndAnimation", [this] { EndAnimation(); });
    BindEvent("MeleAttack", [this] { MeleAttack(); });
    BindEvent("Leg_Attack", [this] { Leg_Attack(); });
    BindEvent("Pistol_Attack", [this] { Pistol_Attack(); });
    BindEvent("Whoosh", [this] { Whoosh(); });
    BindEvent("EndDance", [this] { EndDance(); });
    BindEvent("StartCoffeeAnimation", [this] { StartCoffeeAnimation(); });
    BindEvent("CoffeeFx", [this] { CoffeeFx(); });
    BindEvent("StopCoffeeAnimation", [this] { StopCoffeeAnimation(); });
}

void PlayerAnimator::Init() {
    GM = GameManager::instance;
    animator = GetComponent<platform::Animator>();
    Legs_Stop();
}

void PlayerAnimator::PlayAnimation(State state) {
    const char* name = StateName(state);
    if (name && animator) animator->Play(name);
}

void PlayerAnimator::Legs_Play() {
    if (!legsAnimator) return;
    legsAnimator->SetEnabled(true);
    legsAnimator->Rebind();
}

void PlayerAnimator::Legs_Stop() {
    if (!legsAnimator) return;
    // Rebinds before switching off, the reverse of Legs_Play, so that in both cases the animator
    // is enabled when it is rebound.
    legsAnimator->Rebind();
    legsAnimator->SetEnabled(false);
}

void PlayerAnimator::Dance() {
    // A call during a dance is ignored, so it cannot restart the count.
    if (isDance) return;
    isDance = true;
    isRight = true;
    num = kDanceTurns;
    PlayAnimation(State::DemoCraft);
}

// Leaves isDance alone, so IsDancing does not report this dance.
void PlayerAnimator::BossDance() {
    isRight = true;
    num = kBossDanceTurns;
    PlayAnimation(State::DemoCraft);
}

// Runs at each dance clip's end. From 4, four calls replay the clip and turn him, and the fifth
// returns him to idle: five clips in all. The even count brings him back to facing right.
void PlayerAnimator::EndDance() {
    if (num <= 0) {
        isDance = false;
        PlayAnimation(State::DemoIdle);
        return;
    }
    num -= 1;
    PlayAnimation(State::DemoCraft);
    isRight = !isRight;
    Face(isRight);
}

// Turns the figure round without touching his size: the home stands him larger than the battle.
void PlayerAnimator::Face(bool right) {
    platform::Vec3& scale = transform().localScale;
    // The absolute value keeps repeated turns from flipping the sign twice: 1.5 becomes -1.5 to
    // the left and 1.5 again to the right.
    const float size = std::abs(scale.x);
    scale.x = right ? size : -size;
}

void PlayerAnimator::Death() {
    Legs_Stop();
    if (!animator) return;
    // Sets the normal speed whatever the animator ran at before. The clip is played by name, as
    // StateName has no entry for it.
    animator->SetSpeed(1);
    animator->Play("Death");
}

void PlayerAnimator::EndAnimation() {
    if (playerController) playerController->CheckState();
}

void PlayerAnimator::MeleAttack() {
    if (playerController) playerController->Melee_Attack();
}

void PlayerAnimator::Leg_Attack() {
    if (playerController) playerController->Leg_Attack();
}

void PlayerAnimator::Pistol_Attack() {
    if (playerController) playerController->Pistol_Attack();
}

void PlayerAnimator::Whoosh() {
    if (GM && SoundManager::instance) SoundManager::instance->PlayPlayerSound(kWhooshSound);
}

void PlayerAnimator::StartCoffeeAnimation() {
    // Changes the sprite in the pistol's place for the length of the coffee clip.
    if (playerController) PlayerSkin::SetSprite(playerController->pistol, "Player/Weapon/ArmL_3");
}

void PlayerAnimator::CoffeeFx() {
    if (GM && SoundManager::instance) SoundManager::instance->PlaySound(kCoffeeSound);
    if (coffeeFx) coffeeFx->Play();
}

void PlayerAnimator::StopCoffeeAnimation() {
    // Init dresses the hero again, which restores the sprite changed for the coffee. It also reads
    // the stats anew and refills his health.
    if (playerController) playerController->Init();
    PlayAnimation(State::DemoIdle);
}
