#pragma once
#include <cstdint>

#include "effects/PooledObjectType.h"
#include "platform/Template.h"

// One kind of the pool's stock: what to copy and how many copies exist.
struct PoolObjects {
    PooledObjectType Tag = PooledObjectType::die_fx;
    platform::Template Prefab;
    // Copies made at start; the pool adds one each time it grows this kind.
    std::int32_t Size = 0;
};
