#pragma once
#include <algorithm>
#include <functional>
#include <string>

#include "core/AdsManager.h"
#include "core/SceneFlow.h"
#include "cutscenes/CutsceneFixture.h"
#include "home/SceneHome.h"
#include "platform/AdService.h"
#include "platform/Services.h"

namespace home_test {

// A fresh game booted to the intro, its state shaped, then taken home as a finished intro or
// battle would take it.
struct HomeFixture : cutscene_test::CutsceneFixture {
    explicit HomeFixture(const std::function<void(GameManager&)>& shape = {})
        : CutsceneFixture("Intro") {
        if (shape) shape(Gm());
        EnterHome();
    }

    // Loads the home scene again (also when it is the scene already) and runs its first frames.
    void EnterHome() {
        platform::Ref<SceneHome> old = Controller();
        SceneFlow::instance->TransitionToScene("Home", 0.2f, true);
        EXPECT_TRUE(RunUntil([&] {
            SceneHome* now = Controller();
            return engine.ActiveScene() == "Home" && !old && now && now->state == "normal";
        }));
        Frames(2);
    }
    void ReturnFromBattle() {
        Gm().isFromBattle = true;
        EnterHome();
    }

    // The live home controller, or null between scenes.
    SceneHome* Controller() {
        platform::GameObject* go = engine.Find("SceneManager");
        return go ? go->GetComponent<SceneHome>() : nullptr;
    }
    SceneHome& Home() { return Get<SceneHome>("SceneManager"); }
    platform::LocalAdService& Ads() {
        return dynamic_cast<platform::LocalAdService&>(*engine.services->ads);
    }
    int Asked(const std::string& request) {
        const auto& r = Ads().Requests();
        return static_cast<int>(std::count(r.begin(), r.end(), request));
    }
    std::string SpriteOf(const std::string& name) {
        platform::Sprite* s = Get<platform::Image>(name).sprite;
        return s ? s->path : "";
    }
};

}  // namespace home_test
