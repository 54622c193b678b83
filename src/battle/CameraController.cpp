/*
 * Moves the battle camera along x in Update and along y in FixedUpdate, each keeping the other's
 * coordinate. Update hands x to the backdrop while following, and to the live state whenever there
 * is a battle.
 */
#include "battle/CameraController.h"

#include <cmath>

#include "battle/Battle.h"
#include "battle/BattleState.h"
#include "battle/Paralax.h"
#include "core/AccessOptions.h"
#include "core/GameManager.h"
#include "platform/Tween.h"

void CameraController::Init() {
    GM = GameManager::instance;
    isFollow = false;
    if (!cam) cam = GetComponent<platform::Camera>();
    transform().SetPosition({0, 0, -10});
}

// Keeps at least 3 units ahead of the hero and never moves left.
void CameraController::Update() {
    if (isFollow && hero) {
        pos = transform().Position();
        float heroX = hero->transform.Position().x;
        if (pos.x <= heroX + 3) {
            pos.x = heroX + 3;
            transform().SetPosition(pos);
        }
        if (paralax) paralax->MaterialUpdate(pos.x);
    }
    if (BattleState* battle = Battle::State()) battle->camPosX = transform().Position().x;
}

// Calm motion keeps the camera still; the blast's own burst and sound still tell of it.
void CameraController::Shake(float angA) {
    // A second blast neither restarts nor strengthens a shake under way.
    if (isShake || Accessibility::Options().calmMotion) return;
    ang = 0;
    ampletuda = angA;
    isShake = true;
}

// The sine's angle grows by one radian a step while the swing shrinks by 0.01: a shake begun at
// 0.3 ends on its 30th step, with y put back to 0.
void CameraController::FixedUpdate() {
    if (!isShake) return;
    platform::Vec3 p = transform().Position();
    p.y = std::sin(ang) * ampletuda;
    ang += 1;
    ampletuda -= 0.01f;
    if (ampletuda < 0.001f) {
        isShake = false;
        p.y = 0;
    }
    transform().SetPosition(p);
}

void CameraController::Prepare_to_Boss() {
    // Update stops moving x before the view's size starts to change.
    isFollow = false;
    if (!cam) return;
    platform::Camera* camera = cam;
    platform::Tweens::Float(
        camera, [camera] { return camera->orthographicSize; },
        [camera](float size) { camera->orthographicSize = size; }, 8.0f, 5.0f)
        .SetDelay(2.0f)
        .SetEase(platform::Ease::Linear);
}
