/*
 * Looks up the layer's rank on each call, so list changes apply.
 */
#include "platform/SortingGroup.h"

#include "platform/SortingLayers.h"

namespace platform {

SortLevel SortingGroup::Level() const {
    return {SortingLayers::Rank(sortingLayerName), sortingOrder, serial_};
}

}  // namespace platform
