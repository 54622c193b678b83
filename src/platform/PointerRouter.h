#pragma once

namespace platform {
class Engine;
class PointerRouter {
public:
    void Route(Engine&) {}
};
}  // namespace platform
