#include "content/SafeScreen.h"

namespace content {

SceneCase* BuildSafeScreen(platform::Engine& e, platform::GameObject* canvas) {
    platform::GameObject* go = e.CreateObject("SceneCase", canvas);
    auto* safe = go->AddComponent<SceneCase>();
    go->SetActive(false);
    return safe;
}

}  // namespace content
