#include "platform/SortKey.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/SortingGroup.h"

namespace platform {

// Level by level, a shorter key first on a tie, as vectors compare; written out because the browser
// build's C++ library has no <=> for vectors.
std::strong_ordering SortKey::operator<=>(const SortKey& other) const {
    size_t shared = std::min(levels.size(), other.levels.size());
    for (size_t i = 0; i < shared; ++i)
        if (auto order = levels[i] <=> other.levels[i]; order != 0) return order;
    return levels.size() <=> other.levels.size();
}

SortKey SortKey::Of(const GameObject& object, SortLevel own) {
    SortKey key;
    for (const Transform* t = &object.transform; t; t = t->Parent()) {
        auto* group = t->gameObject->GetComponent<SortingGroup>();
        if (group && group->IsActiveAndEnabled()) key.levels.push_back(group->Level());
    }
    std::reverse(key.levels.begin(), key.levels.end());
    key.levels.push_back(own);
    return key;
}

uint64_t SortKey::NextSerial() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace platform
