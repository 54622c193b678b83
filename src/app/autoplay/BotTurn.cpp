#include "app/autoplay/BotTurn.h"

#include "platform/SceneQuery.h"

namespace {
// Whether the path names this object last ("A/B" or "B" for an object named "B").
bool NamesLast(const std::string& path, const std::string& name) {
    if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name))
        return false;
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}
}  // namespace

platform::GameObject* BotTurn::Find(const std::string& pathOrName) const {
    constexpr uint64_t kLookAgain = 15;
    uint64_t now = engine_.time.frameCount;
    auto [at, isNew] = found_.try_emplace(pathOrName);
    Sighting& known = at->second;
    platform::GameObject* object = known.object.Get();
    // A crafting cell takes the name of the place it moves to, so the name is checked each time.
    bool stale = !object || object->IsDestroyed() || !NamesLast(pathOrName, object->name);
    if (stale && (isNew || object || now >= known.missedAt + kLookAgain)) {
        object = SceneQuery::Resolve(engine_, pathOrName);
        known.object = object;
        known.missedAt = now;
        stale = !object;
    }
    return !stale && object->ActiveInHierarchy() ? object : nullptr;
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
