/*
 * Lists enabled renderers with the engine and sorts the visible ones for drawing. The list carries
 * no draw order; it is worked out afresh on each call, so changed layers and orders take effect at
 * the next one.
 */
#include "platform/Renderer.h"

#include <algorithm>

#include "platform/LiveList.h"
#include "platform/SortingLayers.h"

namespace platform {

SortKey Renderer::Key() const {
    return SortKey::Of(*gameObject, {SortingLayers::Rank(sortingLayerName), sortingOrder, serial_});
}

void Renderer::OnEnable() {
    LiveList<Renderer>::Add(this);
}
void Renderer::OnDisable() {
    LiveList<Renderer>::Remove(this);
}

std::vector<Renderer*> Renderer::DrawOrder(const Engine& engine) {
    struct Entry {
        SortKey key;
        Renderer* renderer;
    };
    // Each key is built once here instead of at every comparison of the sort.
    std::vector<Entry> entries;
    for (Renderer* r : LiveList<Renderer>::In(engine))
        if (r->IsVisible()) entries.push_back({r->Key(), r});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<Renderer*> order;
    order.reserve(entries.size());
    for (const Entry& e : entries) order.push_back(e.renderer);
    return order;
}

}  // namespace platform
