#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Recycler.h"

namespace platform {

// Every game object and component takes a slot in this table for its lifetime. A handle holds the
// slot and the generation it saw; once the target is destroyed the slot's generation moves on and
// the handle reads as null, so a stale reference is detected instead of followed.
class ObjectSlots {
public:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    static uint32_t Acquire(void* target);
    static void Release(uint32_t index);
    // Every handle dereference reads the table, so it stays inline.
    static const Slot& At(uint32_t index) { return table_[index]; }

private:
    inline static std::vector<Slot> table_;
    inline static std::vector<uint32_t> freeList_;
};

// The base of everything a handle can point at. Its storage comes from the recycler.
class Object {
public:
    static void* operator new(std::size_t size) { return Recycler::Take(size); }
    static void operator delete(void* block, std::size_t size) { Recycler::Give(block, size); }

    Object() : slot_(ObjectSlots::Acquire(this)), generation_(ObjectSlots::At(slot_).generation) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectSlots::Release(slot_); }
    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

private:
    uint32_t slot_;
    uint32_t generation_;
};

// Weak handle: reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            slot_ = target->Slot();
            generation_ = target->Generation();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        const auto& s = ObjectSlots::At(slot_);
        if (s.generation != generation_) return nullptr;
        return static_cast<T*>(static_cast<Object*>(s.target));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never matches a live slot
};

}  // namespace platform
