#include "platform/Ref.h"

namespace platform {

std::vector<ObjectSlots::Slot>& ObjectSlots::Table() {
    static std::vector<Slot> table;
    return table;
}

std::vector<uint32_t>& ObjectSlots::FreeList() {
    static std::vector<uint32_t> freeList;
    return freeList;
}

uint32_t ObjectSlots::Acquire(void* target) {
    auto& table = Table();
    auto& freeList = FreeList();
    if (!freeList.empty()) {
        uint32_t index = freeList.back();
        freeList.pop_back();
        table[index].target = target;
        return index;
    }
    table.push_back({target, 1});
    return static_cast<uint32_t>(table.size() - 1);
}

void ObjectSlots::Release(uint32_t index) {
    auto& slot = Table()[index];
    slot.target = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    FreeList().push_back(index);
}

}  // namespace platform
