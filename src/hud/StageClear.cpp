/*
 * Fills in the banner's number and opens its stripe vertically with an eased tween.
 */
#include "hud/StageClear.h"

#include <string>

#include "core/Language.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace {
constexpr float kGrow = 0.3f;  // seconds for the stripe to open
}

void StageClear::Play(int n) {
    gameObject->SetActive(true);
    if (txt) txt->text = InGameLanguage({"ЭТАП ", "STAGE "}) + std::to_string(n);
    if (!line) return;
    // Flattened first, so a second Play opens from nothing too.
    line->transform.localScale = {1, 0, 1};
    platform::Tweens::Scale(line, {1, 1, 1}, kGrow).SetEase(platform::Ease::InQuint);
}
