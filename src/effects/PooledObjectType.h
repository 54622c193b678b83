#pragma once
#include <cstdint>
#include <string>

// The kinds the battle pool holds. The value names also name each kind's group under "Pool".
enum class PooledObjectType : std::int32_t {
    die_fx = 0,
    hit_fx = 1,
    green = 2,
    bottle_fx = 3,
};

// "die_fx", "hit_fx", "green", "bottle_fx"; the number for anything else.
std::string PooledObjectTypeName(PooledObjectType type);
