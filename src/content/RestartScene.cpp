/*
 * Builds a canvas that carries the SceneRestart controller and one dark image covering the whole
 * 1920 by 1080 area.
 */
#include "content/RestartScene.h"

#include "content/UiBuild.h"
#include "core/SceneRestart.h"

namespace content {

void BuildRestartScene(platform::Engine& e) {
    platform::GameObject* canvas = ui::MakeCanvas(e, "RestartCanvas", 0);
    canvas->AddComponent<SceneRestart>();
    ui::MakeImage(e, canvas, "Background", {0, 0}, {1920, 1080}, {0.05f, 0.04f, 0.08f, 1});
}

}  // namespace content
