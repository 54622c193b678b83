#include "app/autoplay/BotTurn.h"

#include "app/SceneQuery.h"

platform::GameObject* BotTurn::Find(const std::string& pathOrName) const {
    platform::Ref<platform::GameObject>& known = found_[pathOrName];
    platform::GameObject* object = known.Get();
    // A crafting cell takes the name of the place it moves to, so a name is checked each time.
    size_t slash = pathOrName.rfind('/');
    bool renamed = object && object->name != pathOrName.substr(slash == std::string::npos ? 0 : slash + 1);
    if (!object || object->IsDestroyed() || renamed)
        known = object = SceneQuery::Resolve(engine_, pathOrName);
    return object && !object->IsDestroyed() && object->ActiveInHierarchy() ? object : nullptr;
}

bool BotTurn::Tap(const std::string& pathOrName) {
    platform::GameObject* object = Find(pathOrName);
    return object && hands_.Tap(*object);
}

bool BotTurn::Press(const std::string& pathOrName) {
    constexpr uint64_t kAgainAfter = 90;
    uint64_t now = engine_.time.frameCount;
    auto last = pressedAt_.find(pathOrName);
    if (last != pressedAt_.end() && now < last->second + kAgainAfter) return false;
    if (!Tap(pathOrName)) return false;
    pressedAt_[pathOrName] = now;
    return true;
}

void BotTurn::Forget() {
    pressedAt_.clear();
    notes_.clear();
    found_.clear();
}
