/*
 * Loops with no end of its own, so whoever starts the routine has to stop it.
 */
#include "bosses/BossVoice.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "platform/Random.h"

namespace {
constexpr float kFirstCall = 5;
constexpr int kShortestGap = 4, kLongestGap = 6;
constexpr int kVoiceSound = 52;
}  // namespace

platform::Routine BossVoice() {
    co_await platform::WaitSeconds{kFirstCall};
    for (;;) {
        GameManager* gm = GameManager::instance;
        if (gm && SoundManager::instance) SoundManager::instance->PlaySound(kVoiceSound);
        // The + 1 lets 6 come up, as the whole-number Range leaves out its upper end.
        auto gap = static_cast<float>(platform::Random::Range(kShortestGap, kLongestGap + 1));
        co_await platform::WaitSeconds{gap};
    }
}
