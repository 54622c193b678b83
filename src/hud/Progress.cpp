/*
 * Places a marker on a track between two points and slides it along x. Init must run before
 * UpdateProgress, as it measures the distance that the slides scale.
 */
#include "hud/Progress.h"

#include <string>

#include "core/Language.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace {
constexpr float kSlide = 0.5f;  // seconds for the marker to reach its new place
}

void Progress::Init(int stage, int lvl) {
    if (icon && point1) icon->transform.localPosition = point1->transform.localPosition;
    if (point1 && point2)
        distance = point2->transform.localPosition.x - point1->transform.localPosition.x;
    if (stageTxt)
        stageTxt->text = InGameLanguage({"Этап ", "Stage "}) + std::to_string(stage + 1) + "-" +
                         std::to_string(lvl + 1);
}

void Progress::UpdateProgress(float n) {
    if (!icon || !point1) return;
    platform::Tweens::Kill(icon);
    platform::Vec3 to = icon->transform.localPosition;
    // With point1 at x = -100 and a distance of 200, n = 0.25 gives -50.
    to.x = point1->transform.localPosition.x + distance * n;
    platform::Tweens::LocalMove(icon, to, kSlide);
}
