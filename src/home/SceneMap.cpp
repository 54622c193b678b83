/*
 * Shows the stage number, slides the marker one place along the map and then loads the battle
 * without any input. Start schedules both on timers: the slide ends 2 seconds in (1.5 of delay
 * plus 0.5 of movement), before LoadScene runs at 3.
 */
#include "home/SceneMap.h"

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/SceneEntry.h"
#include "core/SceneFlow.h"
#include "platform/Tween.h"

namespace {
constexpr float kMoveDelay = 1.5f;
constexpr float kMoveTime = 0.5f;
constexpr float kStay = 3;
}  // namespace

void SceneMap::Awake() {
    entered_ = RequireGameState(*this);
}

void SceneMap::Start() {
    if (!entered_) return;
    GM = GameManager::instance;
    if (stageTxt)
        stageTxt->text = InGameLanguage({"Этап ", "Stage "}) + std::to_string(GM->curStage + 1);
    if (back)
        for (platform::Transform* child : back->transform.Children())
            posArr.push_back(child->gameObject);
    // A stage outside the map (a hand-edited save) leaves the marker where it is.
    size_t from = static_cast<size_t>(GM->curStage);
    // The sign test matters: a curStage of -1 becomes the largest size_t, and from + 1 wraps to 0,
    // which would pass the size test.
    if (icon && GM->curStage >= 0 && from + 1 < posArr.size()) {
        icon->transform.SetPosition(posArr[from]->transform.Position());
        platform::Tweens::Move(icon.Get(), posArr[from + 1]->transform.Position(), kMoveTime)
            .SetDelay(kMoveDelay);
    }
    Invoke(
        "LoadScene", [this] { LoadScene(); }, kStay);
}

void SceneMap::LoadScene() {
    if (SceneFlow* flow = SceneFlow::instance) flow->TransitionToScene("Battle", 0.2f, true);
}
