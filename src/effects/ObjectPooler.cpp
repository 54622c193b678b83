/*
 * Keeps ready-made copies of prefabs and hands them out again and again. Start builds a queue and
 * a parent object for each kind; SpawnFromPool takes a copy from the front of the queue or makes
 * one more, and Despawn puts it at the back, switched off. An object in use is in no queue, and
 * its active flag is what tells Despawn so. _poolIndexes refers to entries of Pool by position, so
 * the list must not be reordered after Start.
 */
#include "effects/ObjectPooler.h"

#include "effects/PooledObject.h"
#include "platform/Engine.h"
#include "platform/Log.h"

using platform::GameObject;
using platform::Vec3;

ObjectPooler* ObjectPooler::Instance = nullptr;
platform::Ref<ObjectPooler> ObjectPooler::pool;

void ObjectPooler::Awake() {
    Instance = this;
}

void ObjectPooler::Start() {
    pool = this;
    PoolDictionary.clear();
    platform::Engine& engine = GetEngine();
    // The copies come to life together, already switched off.
    engine.BeginBuild();
    GameObject* root = engine.CreateObject("Pool");
    for (int i = 0; i < static_cast<int>(Pool.size()); ++i) BuildKind(i, root);
    engine.EndBuild();
}

void ObjectPooler::OnDestroy() {
    // The comparison keeps a pooler that goes away late from clearing the pointer of one that has
    // since replaced it.
    if (Instance == this) Instance = nullptr;
    if (pool == this) pool = nullptr;
}

void ObjectPooler::BuildKind(int index, GameObject* root) {
    const PoolObjects& entry = Pool[index];
    std::string name = PooledObjectTypeName(entry.Tag);
    // The first entry for a tag wins; a second would replace the index and parent and add its
    // copies to the same queue.
    if (_poolIndexes.contains(entry.Tag)) {
        platform::Log::Line("PoolObjects with Tag " + name + " is listed twice ..");
        return;
    }
    _poolIndexes[entry.Tag] = index;
    _poolMasters[entry.Tag] = GetEngine().CreateObject(name, root);
    PoolQueue& queue = PoolDictionary[entry.Tag];
    for (int n = 0; n < entry.Size; ++n) {
        GameObject* copy = MakeCopy(index);
        copy->SetActive(false);
        queue.Push(copy);
    }
}

GameObject* ObjectPooler::SpawnFromPool(PooledObjectType tag, Vec3 position, float rotation,
                                        GameObject* parent) {
    auto found = PoolDictionary.find(tag);
    if (found == PoolDictionary.end()) {
        platform::Log::Line("PoolObjects with Tag " + PooledObjectTypeName(tag) +
                            " doesn't exist ..");
        return nullptr;
    }
    GameObject* obj = TakeIdle(found->second, position, rotation);
    if (!obj) obj = ExpandPool(tag, position, rotation);
    // Applied after OnObjectSpawn has run, so that hook still sees the earlier parent.
    if (parent) obj->transform.SetParent(&parent->transform);
    return obj;
}

GameObject* ObjectPooler::TakeIdle(PoolQueue& queue, Vec3 position, float rotation) {
    while (!queue.Empty() && !queue.Front()) queue.PopFront();  // destroyed behind our back
    if (queue.Empty()) return nullptr;
    GameObject* obj = queue.Front();
    // Off the queue before the hook runs, so a spawn from inside it cannot hand this one out.
    queue.PopFront();
    obj->SetActive(true);
    obj->transform.SetPosition(position);
    obj->transform.SetRotation(rotation);
    TakeOrAttach(obj)->OnObjectSpawn();
    return obj;
}

// The new object is not queued here; it joins the queue at its first Despawn. With Size 5 and all
// five in use, a sixth is made and Size becomes 6.
GameObject* ObjectPooler::ExpandPool(PooledObjectType tag, Vec3 position, float rotation) {
    int index = _poolIndexes.at(tag);
    GameObject* obj = GetEngine().Instantiate(Pool[index].Prefab, _poolMasters[tag].Get());
    obj->SetActive(true);
    obj->transform.SetPosition(position);
    obj->transform.SetRotation(rotation);
    // Adoption comes before the spawn hook, so the type is set and InitObject has run by then, as
    // for a copy made at the start.
    IPooledObject* pooled = Adopt(obj, tag);
    pooled->OnObjectSpawn();
    ++Pool[index].Size;
    return obj;
}

GameObject* ObjectPooler::MakeCopy(int index) {
    const PoolObjects& entry = Pool[index];
    GameObject* copy = GetEngine().Instantiate(entry.Prefab, _poolMasters[entry.Tag].Get());
    Adopt(copy, entry.Tag);
    return copy;
}

IPooledObject* ObjectPooler::Adopt(GameObject* obj, PooledObjectType tag) {
    IPooledObject* pooled = TakeOrAttach(obj);
    // Despawn finds the queue by this type, so it must be set before the object is handed out.
    pooled->SetPoolType(tag);
    pooled->InitObject();
    return pooled;
}

IPooledObject* ObjectPooler::TakeOrAttach(GameObject* obj) {
    if (auto* pooled = obj->GetComponent<IPooledObject>()) return pooled;
    // A prefab with no pooled component gets a plain one, so the hooks can be called without a
    // null check and Despawn can read a type.
    return obj->AddComponent<PooledObject>();
}

void ObjectPooler::Despawn(GameObject* obj) {
    // An idle object is already queued; queuing it again would hand it out twice.
    if (!obj || !obj->ActiveSelf()) return;
    auto* pooled = obj->GetComponent<IPooledObject>();
    // An object without a pooled component, or whose kind has no queue, is left as it is, still
    // active.
    if (!pooled) return;
    auto found = PoolDictionary.find(pooled->PoolType());
    if (found == PoolDictionary.end()) return;
    found->second.Push(obj);
    pooled->OnObjectDespawn();
    obj->SetActive(false);
}
