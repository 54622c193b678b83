#pragma once
#include <map>
#include <vector>

#include "effects/IPooledObject.h"
#include "effects/PoolObjects.h"
#include "effects/PoolQueue.h"
#include "platform/Component.h"
#include "platform/Math.h"

// The battle's stock of effects and money notes: copies made at scene start, handed out and
// taken back in first-in-first-out order, a kind grown by one whenever it runs dry.
class ObjectPooler : public platform::Component {
public:
    static ObjectPooler* Instance;
    // The pool once its copies are made (from its Start); null before and once it is gone.
    static platform::Ref<ObjectPooler> pool;

    std::vector<PoolObjects> Pool;
    std::map<PooledObjectType, PoolQueue> PoolDictionary;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Rotation is about z in degrees. Null, with a warning line, for a kind without an entry.
    platform::GameObject* SpawnFromPool(PooledObjectType tag, platform::Vec3 position,
                                        float rotation = 0, platform::GameObject* parent = nullptr);
    void Despawn(platform::GameObject* obj);

private:
    void BuildKind(int index, platform::GameObject* root);
    platform::GameObject* TakeIdle(PoolQueue& queue, platform::Vec3 position, float rotation);
    platform::GameObject* ExpandPool(PooledObjectType tag, platform::Vec3 position, float rotation);
    platform::GameObject* MakeCopy(int index);
    static IPooledObject* Adopt(platform::GameObject* obj, PooledObjectType tag);
    static IPooledObject* TakeOrAttach(platform::GameObject* obj);

    std::map<PooledObjectType, int> _poolIndexes;
    std::map<PooledObjectType, platform::Ref<platform::GameObject>> _poolMasters;
};
