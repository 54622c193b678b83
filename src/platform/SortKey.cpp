#include "platform/SortKey.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/SortingGroup.h"

namespace platform {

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
