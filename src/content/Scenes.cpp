#include "content/Scenes.h"

#include "content/BattleScene.h"
#include "content/CutsceneScenes.h"
#include "content/HomeScene.h"
#include "content/LoaderScene.h"
#include "content/MapScene.h"
#include "content/UiBuild.h"
#include "core/PendingScene.h"

namespace content {
namespace {

// A scene that waits for its own content: a dark screen with its name, and the entry rule.
platform::SceneBuilder Pending(std::string name) {
    return [name](platform::Engine& e) {
        platform::GameObject* canvas = ui::MakeCanvas(e, name + "Canvas", 0);
        canvas->AddComponent<PendingScene>();
        ui::MakeImage(e, canvas, "Background", {0, 0}, {1920, 1080}, {0.1f, 0.1f, 0.14f, 1});
        ui::MakeText(e, canvas, "Title", {0, 0}, {1600, 200}, name, 96);
    };
}

}  // namespace

void RegisterScenes(platform::Engine& engine, const GameSettings& settings) {
    engine.RegisterScene("Loader",
                         [settings](platform::Engine& e) { BuildLoaderScene(e, settings); });
    RegisterCutsceneScenes(engine);
    engine.RegisterScene("Battle", BuildBattleScene);
    engine.RegisterScene("Home", BuildHomeScene);
    engine.RegisterScene("Map", BuildMapScene);
    engine.RegisterScene("Stage_1", Pending("Stage_1"));
}

}  // namespace content
