/*
 * Drives the cat from two entry points. FixedUpdate moves it through the base class's distance
 * rules, while CheckState chooses what it does next: run, then the oldest queued order, then a
 * swipe or idling. Flurries and bursts share the counter `num` and replay their clip until it runs
 * out, then return to CheckState; the flame works by a delayed, named routine instead. Both entry
 * points do nothing until Init has set GM and Activate has set isActive. PlayerDeath clears
 * isActive and hands the cat's position to a tween and then to the drag routine.
 */
#include "fighters/CatController.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/BattleEnemy.h"
#include "battle/LevelManager.h"
#include "core/GameManager.h"
#include "fighters/CatAnimator.h"
#include "fighters/FighterStep.h"
#include "fighters/Fighters.h"
#include "fighters/Grenade.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "hud/BtnAttack.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"

using platform::Vec3;
using State = CatController::State;

namespace {

// Half a unit further back than the hero at each distance, and on the run sooner.
constexpr Fighter::Reach kReach{4.5f, 3.5f, 2.5f, 7};
// Equal to the startStep distance in kReach: the cat steps up from beyond 3.5 and may swipe from
// anywhere nearer.
constexpr float kSwipeDistance = 3.5f;
constexpr float kMostBehindHero = 3;
constexpr float kRecoilDecay = 0.05f;
constexpr float kCameraLead = 2;
constexpr int kFlurry = 10;  // paw clips in a flurry
constexpr int kBurst = 12;   // shot clips in a burst, the first without a shot
constexpr float kRecoil = 0.1f;
constexpr float kShotPushMin = 0.1f;
constexpr float kShotPushMax = 0.2f;
constexpr float kGrenadeLead = 3;   // past the first listed enemy
constexpr float kGrenadeAlone = 5;  // ahead of the cat, with nobody listed
constexpr float kGrenadeGround = -1.2f;
constexpr float kFlameDelay = 1;
constexpr float kFlameTick = 1;
constexpr Vec3 kDragHold{-3.16f, -0.7f, 0};  // from the fallen hero's feet, holding his collar
constexpr float kWalkToHero = 1.2f;
constexpr float kDragStep = 0.02f;
constexpr float kExitDelay = 3;
constexpr int kSwipeSound = 11;
constexpr int kPawsSound = 23;
constexpr int kShotSound = 8;
constexpr int kGrenadeSound = 9;
constexpr int kFlameSound = 6;

// Supplies the text for Describe only; the clips are chosen by CatAnimator from the state itself.
const char* StateName(State state) {
    switch (state) {
        case State::Idle:
            return "Idle";
        case State::Attack:
            return "Attack";
        case State::Run:
            return "Run";
        case State::Paw:
            return "Paw";
        case State::Machinegun:
            return "Machinegun";
        case State::Grenade:
            return "Grenade";
        case State::Flame:
            return "Flame";
        case State::Demo:
            return "Demo";
        case State::Drag:
            return "Drag";
    }
    return "";
}

}  // namespace

// ---- movement -----------------------------------------------------------------------------------

CatController::CatController() : Fighter(kReach) {}

// A run ends no further back than a little behind the hero.
void CatController::FixedUpdate() {
    // Once PlayerDeath clears isActive, this no longer writes the position, so it cannot fight the
    // tween or the drag.
    if (!isActive || !GM) return;
    // The hero's x less 3 is passed as the limit of a run: with the hero at x 10, the run ends no
    // further back than 7. Without a hero the default limit of minus infinity applies.
    FighterStep step{speedX, kRecoilDecay};
    if (PlayerController* hero = Battle::Hero())
        Move(step, kCameraLead, hero->transform().Position().x - kMostBehindHero);
    else
        Move(step, kCameraLead);
}

bool CatController::IsRunning() const {
    return state == State::Run;
}

void CatController::StartRun() {
    state = State::Run;
    catAnimator->PlayAnimation(state);
}

// Goes no further than the idle clip. The hero's version asks for the next attack at once; the cat
// waits for the next CheckState call.
void CatController::EndRun() {
    state = State::Idle;
    catAnimator->PlayAnimation(state);
}

void CatController::Legs(bool stepping) {
    if (stepping)
        catAnimator->Legs_Play();
    else
        catAnimator->Legs_Stop();
}

// ---- decisions ----------------------------------------------------------------------------------

void CatController::CheckState() {
    // Called to pick the next action, including by ClawAttack and GunAttack when their counter
    // runs out. Running wins over the queue, so orders given during a run stay queued until a call
    // finds the cat no longer running.
    if (!isActive || !GM) return;
    Check_For_Run();
    if (state == State::Run) return;
    if (!superAttackArr.empty()) {
        // The name is copied out before the erase, which would invalidate a reference to the front
        // element. One order is taken per call, oldest first.
        SuperAttackName next = superAttackArr.front();
        superAttackArr.erase(superAttackArr.begin());
        StartSuperAttack(next);
        return;
    }
    state = State::Idle;
    // The enemy check is needed besides the distance: outside a battle the front reads 0, so a cat
    // at x 5 would get a distance of -5, which passes the test. No swipe comes before the clock
    // has passed attackTime either.
    if (attackTime < platform::Time::time() && !Battle::NoEnemies() &&
        Distance() < kSwipeDistance) {
        if (SoundManager::instance) SoundManager::instance->PlayCatSound(kSwipeSound);
        state = State::Attack;
    }
    catAnimator->PlayAnimation(state);
}

// Sets the state before playing the clip, because the clip is chosen by the state. The button
// starts reloading here, when the attack begins, and not when it was ordered.
void CatController::StartSuperAttack(SuperAttackName name) {
    SoundManager* sm = SoundManager::instance;
    switch (name) {
        case SuperAttackName::Paws:
            if (sm) sm->PlayCatSound(kPawsSound);
            state = State::Paw;
            num = kFlurry;
            catAnimator->PlayAnimation(state);
            if (btnPaws) btnPaws->StartReload();
            break;
        case SuperAttackName::Machinegun:
            // GunAttack shows the gun again when the burst ends.
            if (ak) ak->SetActive(false);  // the clip shows the gun in its paws
            state = State::Machinegun;
            num = kBurst;
            catAnimator->PlayAnimation(state);
            if (btnMachinegun) btnMachinegun->StartReload();
            break;
        case SuperAttackName::Grenade:
            if (sm) sm->PlayCatSound(kGrenadeSound);
            state = State::Grenade;
            catAnimator->PlayAnimation(state);
            if (btnGrenade) btnGrenade->StartReload();
            break;
        case SuperAttackName::Flame:
            state = State::Flame;
            catAnimator->PlayAnimation(state);
            if (btnFlame) btnFlame->StartReload();
            // The damage starts a second after the clip. StopFlame cancels this call by the same
            // name, so the two strings must match.
            Invoke(
                "Delay_FlameAttack", [this] { Delay_FlameAttack(); }, kFlameDelay);
            if (sm) sm->PlayCatSound(kFlameSound);
            break;
        default:
            break;  // the hero's attacks are not the cat's
    }
}

// ---- attacks ------------------------------------------------------------------------------------

void CatController::Mele_Attack() {
    // The enemies are checked again at the moment of the hit, since the last one may have gone
    // after the swipe was chosen. An empty attack box means a miss.
    if (!GM || Battle::NoEnemies()) return;
    if (BattleEnemy* target = GetNearestEnemyID()) target->Damage_Paw(power, 0, false);
}

void CatController::ClawDamage() {
    if (!GM || Battle::NoEnemies()) return;
    if (BattleEnemy* target = GetNearestEnemyID()) target->Damage_Paw(clawPower, 0, true);
}

// Counts one clip of the flurry. StartSuperAttack plays the first with num at 10; nine calls bring
// it down to 1 and replay the clip, and the tenth reaches 0 and moves on. With no enemies left,
// the flurry ends at once.
void CatController::ClawAttack() {
    if (!GM) return;
    num -= 1;
    if (Battle::NoEnemies()) num = 0;
    if (num < 1) {
        CheckState();
        return;
    }
    if (SoundManager::instance) SoundManager::instance->PlaySound(kSwipeSound);
    catAnimator->PlayAnimation(state);
}

void CatController::GunAttack() {
    if (!GM) return;
    // Set before the counter is tested, so the call that ends the burst recoils as well.
    curSpeed = kRecoil;
    // From 12, eleven calls leave num between 11 and 1 and fire; the twelfth reaches 0, brings the
    // gun back and picks the next action.
    num -= 1;
    if (Battle::NoEnemies()) num = 0;
    if (num < 1) {
        if (ak) ak->SetActive(true);
        CheckState();
        return;
    }
    catAnimator->PlayAnimation(state);
    if (SoundManager::instance) SoundManager::instance->PlayCatSound(kShotSound);
    if (BattleEnemy* target = GetNearestEnemyID())
        target->Damage_Gun(machinePower, platform::Random::Range(kShotPushMin, kShotPushMax), true);
}

void CatController::GrenadeAttack() {
    if (!GM) return;
    // The landing x is fixed at the throw: a first enemy at x 8 gives 11, while a cat alone at x 5
    // gives 10.
    float x = Battle::NoEnemies() ? transform().Position().x + kGrenadeAlone
                                  : Battle::FirstEnemy()->transform().Position().x + kGrenadeLead;
    // Without a grenadePos object the throw starts from the cat's own position.
    Vec3 start = grenadePos ? grenadePos->transform.Position() : transform().Position();
    platform::GameObject* made = GetEngine().Instantiate(grenadeTemplate, start);
    if (auto* grenade = made ? made->GetComponent<Grenade>() : nullptr)
        grenade->Init(start, {x, kGrenadeGround, 0}, grenadePower);
}

void CatController::Delay_FlameAttack() {
    StartRoutine("FlameAttack", FlameAttack());
}

// Has no end of its own and runs until StopRoutine is called with its name. With the one-second
// delay before it, hits fall at about 1, 2 and 3 seconds into the spray.
platform::Routine CatController::FlameAttack() {
    for (;;) {
        // Queried afresh on every tick: enemies move in and out, and mcolliders is shared with the
        // other attacks, so its contents must not be relied on across the wait.
        int n = Query(flameBox);
        for (int i = n - 1; i >= 0; --i)
            if (IsEnemy(mcolliders[i]))
                if (BattleEnemy* enemy = EnemyOf(mcolliders[i])) enemy->Flame(flamePower);
        co_await platform::WaitSeconds{kFlameTick};
    }
}

// A spray cut short before its first second must not light up later.
void CatController::StopFlame() {
    // Both calls are needed: the first covers the delay before the routine exists, the second the
    // time after it has started.
    CancelInvoke("Delay_FlameAttack");
    StopRoutine("FlameAttack");
}

// ---- the end of the fight -----------------------------------------------------------------------

// Props away, routine and delayed start stopped, hiss silenced; for a spray the clip will not end.
void CatController::EndFlameEarly() {
    // Depends on the state still being Flame, so callers must come here before they set another
    // state.
    if (state != State::Flame) return;
    catAnimator->End_Flame();
    if (GM && SoundManager::instance) SoundManager::instance->StopCatSound();
}

// Takes the cat out of the fight and walks it to the fallen hero, then StartDrag takes over.
// Queued orders are not carried out, as CheckState returns while isActive is false.
void CatController::PlayerDeath() {
    isActive = false;
    if (!GM) GM = GameManager::instance;
    PlayerController* hero = Battle::Hero();
    if (GM && GM->isCat == 1 && catAnimator) {
        EndFlameEarly();
        if (ak) ak->SetActive(false);
        // The legs are started by hand because the tween moves the cat without the step checks
        // that normally switch them.
        catAnimator->Legs_Play();
        state = State::Idle;
        catAnimator->PlayAnimation(state);
    }
    if (!hero) {
        StartDrag();
        return;
    }
    // The goal is worked out once, here: a hero at x 10 brings the cat to x 6.84, 0.7 below his
    // feet, in 1.2 seconds.
    platform::Tweens::Move(gameObject, hero->transform().Position() + kDragHold, kWalkToHero)
        .OnComplete([this] { StartDrag(); });
}

void CatController::StartDrag() {
    state = State::Drag;
    if (catAnimator) catAnimator->PlayAnimation(state);
    PlayerController* hero = Battle::Hero();
    // The hero's clip is played by name on his animator, since PlayerAnimator maps none of his
    // states to it.
    if (hero && hero->playerAnimator && hero->playerAnimator->animator)
        hero->playerAnimator->animator->Play("Drag");
    StartRoutine("Drag", Drag());
    if (LevelManager* level = Battle::Level()) level->DelayExitToHome(kExitDelay);
}

// Shifts both by the same 0.02 each fixed step, which keeps the hold on the collar; 50 steps make
// one unit to the left. The hero is looked up each time because he may be gone by then.
platform::Routine CatController::Drag() {
    for (;;) {
        transform().SetPosition(transform().Position() + Vec3{-kDragStep, 0, 0});
        if (PlayerController* player = Battle::Hero()) {
            platform::Transform& hero = player->transform();
            hero.SetPosition(hero.Position() + Vec3{-kDragStep, 0, 0});
        }
        co_await platform::NextFixedStep{};
    }
}

// Flag and legs are reset together. If isStep stayed true with the legs stopped, CheckDistance
// would not start them again at the next step.
void CatController::Stop() {
    isActive = false;
    if (!catAnimator) return;
    EndFlameEarly();
    state = State::Idle;
    catAnimator->PlayAnimation(state);
    catAnimator->Legs_Stop();
    isStep = false;
}

// ---- set-up -------------------------------------------------------------------------------------

void CatController::Init() {
    // Must run before Activate has any effect. The powers are fixed here, so an upgrade changed
    // later counts only after another Init.
    GM = GameManager::instance;
    if (!GM || !catAnimator) return;
    catAnimator->Init();
    // For each of the cat's powers, one number serves both as the value's index and as the upgrade
    // slot.
    power = GameManager::GetValue(5, GM->upgrade[5]);
    clawPower = GameManager::GetValue(6, GM->upgrade[6]);
    flamePower = GameManager::GetValue(7, GM->upgrade[7]);
    machinePower = GameManager::GetValue(8, GM->upgrade[8]);
    grenadePower = GameManager::GetValue(9, GM->upgrade[9]);
    if (GM->isMachinegun == 0) {
        if (belt) belt->SetActive(false);
        if (ak) ak->SetActive(false);
    }
}

void CatController::Activate() {
    isActive = true;
}

// Only queues the order; a later CheckState starts it. Duplicates are kept, so an attack ordered
// twice is carried out twice.
void CatController::AddSuperAttack(SuperAttackName spell_Name) {
    superAttackArr.push_back(spell_Name);
}

// Gives, for example, "cat=Paw queued=2".
std::string CatController::Describe() const {
    return std::string("cat=") + StateName(state) +
           " queued=" + std::to_string(superAttackArr.size());
}
