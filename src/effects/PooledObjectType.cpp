/*
 * Turns a kind into text; a value outside the four cases falls past the switch and becomes its
 * decimal number, so 7 gives "7".
 */
#include "effects/PooledObjectType.h"

std::string PooledObjectTypeName(PooledObjectType type) {
    switch (type) {
        case PooledObjectType::die_fx:
            return "die_fx";
        case PooledObjectType::hit_fx:
            return "hit_fx";
        case PooledObjectType::green:
            return "green";
        case PooledObjectType::bottle_fx:
            return "bottle_fx";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}
