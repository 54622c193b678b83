/*
 * Goes from the active scene to its manager object to the controller on it, and gives nothing as
 * soon as one is missing.
 */
#include "app/autoplay/HomeView.h"

#include "home/SceneHome.h"

namespace HomeView {

std::optional<std::string> State(const platform::Engine& engine) {
    if (engine.ActiveScene() != "Home") return std::nullopt;
    platform::GameObject* object = engine.Find("SceneManager");
    auto* home = object ? object->GetComponent<SceneHome>() : nullptr;
    if (!home) return std::nullopt;
    return home->state;
}

}  // namespace HomeView
