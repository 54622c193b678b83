/*
 * Ties each scene name to its builder, then registers the battle operations; the builders are
 * handed over here, not run.
 */
#include "content/Scenes.h"

#include "battle/Battle.h"
#include "content/BattleScene.h"
#include "content/CutsceneScenes.h"
#include "content/HomeScene.h"
#include "content/LoaderScene.h"
#include "content/MapScene.h"
#include "content/RestartScene.h"

namespace content {

void RegisterScenes(platform::Engine& engine, const GameSettings& settings) {
    // Settings are captured by value, because the builder can run after the caller's reference has
    // gone.
    engine.RegisterScene("Loader",
                         [settings](platform::Engine& e) { BuildLoaderScene(e, settings); });
    RegisterCutsceneScenes(engine);
    engine.RegisterScene("Battle", BuildBattleScene);
    engine.RegisterScene("Home", BuildHomeScene);
    engine.RegisterScene("Map", BuildMapScene);
    engine.RegisterScene("Stage_1", BuildRestartScene);
    Battle::RegisterOperations();
}

}  // namespace content
