#pragma once
#include <functional>
#include <string>

namespace platform {

class Engine;
class GameObject;

// A recipe (prefab) that builds a fresh object tree with its components and field values and
// returns its root. Engine::Instantiate runs it and then brings the whole tree to life at once, so
// links set inside the recipe are in place before any Awake.
struct Template {
    std::string name;
    std::function<GameObject*(Engine&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
