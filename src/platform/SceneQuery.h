#pragma once
#include <string>

#include "platform/Engine.h"

// Finding and describing scene objects for the QA driver.
namespace SceneQuery {

// "Root/Child/Leaf" from a root, or a bare name anywhere (active or not, first in tree order).
platform::GameObject* Resolve(platform::Engine& engine, const std::string& pathOrName);
// One line per object: indentation by depth, name, [inactive], and its components' kinds.
std::string Tree(platform::Engine& engine, platform::GameObject* root);
// A line of what a player or a test can read off the object.
std::string Inspect(platform::GameObject& object);

}  // namespace SceneQuery
