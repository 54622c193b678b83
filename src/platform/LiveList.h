#pragma once
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;

// The live components of one kind in an engine, in the order they were enabled. Engine.h is shared
// by every subsystem, so these lists sit beside it, keyed by the engine; a component adds itself in
// OnEnable and leaves in OnDisable, which the engine also calls on teardown, so nothing stale
// stays.
template <class T>
class LiveList {
public:
    static void Add(T* item) {
        auto& items = Items(item->GetEngine());
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(item->GetEngine()), item); }
    static const std::vector<T*>& In(const Engine& engine) { return Items(engine); }

private:
    static std::vector<T*>& Items(const Engine& engine) {
        static std::unordered_map<const Engine*, std::vector<T*>> lists;
        return lists[&engine];
    }
};

}  // namespace platform
