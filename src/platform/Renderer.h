#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SortKey.h"

namespace platform {

// Something drawn in the world: sprites and particle effects. Enabled renderers are listed with
// their engine so the window front end can draw them in order without walking the scene.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual bool IsVisible() const = 0;
    SortKey Key() const;

    void OnEnable() override;
    void OnDisable() override;

    // The visible renderers of the engine, back to front.
    static std::vector<Renderer*> DrawOrder(const Engine& engine);

private:
    uint64_t serial_ = SortKey::NextSerial();
};

}  // namespace platform
