/*
 * Hands out table slots, reusing the last one freed; a reused slot keeps its advanced generation,
 * so handles to its former target stay null.
 */
#include "platform/Ref.h"

namespace platform {

uint32_t ObjectSlots::Acquire(void* target) {
    if (!freeList_.empty()) {
        uint32_t index = freeList_.back();
        freeList_.pop_back();
        table_[index].target = target;
        return index;
    }
    table_.push_back({target, 1});
    return static_cast<uint32_t>(table_.size() - 1);
}

void ObjectSlots::Release(uint32_t index) {
    auto& slot = table_[index];
    slot.target = nullptr;
    // Generation 0 marks an empty handle, so a wrapped counter skips it.
    if (++slot.generation == 0) slot.generation = 1;
    freeList_.push_back(index);
}

}  // namespace platform
