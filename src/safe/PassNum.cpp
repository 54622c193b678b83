/*
 * Holds one digit and redraws its picture after each change, whether it was reset, stepped or set
 * from outside.
 */
#include "safe/PassNum.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "platform/Image.h"
#include "platform/Resources.h"

namespace {
constexpr int kTurnSlot = 20;
}

void PassNum::Init() {
    num = 0;
    Change();
}

void PassNum::Next() {
    // From 9 the wheel goes round to 0, so ten taps bring the first digit back.
    num = num >= 9 ? 0 : num + 1;
    GameManager* gm = GameManager::instance;
    if (gm && SoundManager::instance) SoundManager::instance->PlaySound(kTurnSlot);
    Change();
}

void PassNum::Select(int n) {
    num = n;
    Change();
}

void PassNum::Change() {
    if (platform::Image* image = img.Get())
        image->sprite = platform::Resources::LoadSprite("UI/Pass/Pass000" + std::to_string(num));
}

std::string PassNum::Describe() const {
    return "num=" + std::to_string(num);
}
