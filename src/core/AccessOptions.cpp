/*
 * Turns the player's accessibility choices into the numbers the game uses and passes a change on.
 * Change stores the options in the scene flow's settings, applies them to the engine and then
 * hands them to the keeper.
 */
#include "core/AccessOptions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/SceneFlow.h"
#include "platform/Engine.h"

bool AccessOptions::IsTextSize(int percent) {
    return std::find(std::begin(kTextSizes), std::end(kTextSizes), percent) != std::end(kTextSizes);
}

int AccessOptions::NextTextSize() const {
    const int* at = std::find(std::begin(kTextSizes), std::end(kTextSizes), textSize);
    // A size missing from the list starts over at the first, as does the last one: 100 gives 125,
    // 150 gives 100.
    if (at == std::end(kTextSizes) || at + 1 == std::end(kTextSizes)) return kTextSizes[0];
    return *(at + 1);
}

int AccessOptions::Hit(int power) const {
    if (!assist || power <= 0) return power;
    // A hit of 7 gives 4.2 and costs 4. Zero and negative powers have returned above, so the floor
    // of 1 cannot make a harmless hit hurt.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(power) * kAssistDamage)));
}

namespace Accessibility {

const AccessOptions& Options() {
    static const AccessOptions kDefaults;
    return SceneFlow::instance ? SceneFlow::instance->settings.access : kDefaults;
}

void Change(const AccessOptions& options) {
    SceneFlow* flow = SceneFlow::instance;
    if (!flow) return;
    flow->settings.access = options;
    Apply(flow->GetEngine(), options);
    if (flow->settings.keepAccess) flow->settings.keepAccess(options);
}

void Apply(platform::Engine& engine, const AccessOptions& options) {
    engine.textScale = options.TextScale();
}

}  // namespace Accessibility
