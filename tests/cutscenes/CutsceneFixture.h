#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PointerRouter.h"
#include "platform/SceneQuery.h"
#include "platform/Text.h"
#include "support/Recorder.h"

namespace cutscene_test {

// Keeps standard error quiet while a test runs.
struct QuietLog {
    QuietLog() { platform::Log::SetEcho(false); }
    ~QuietLog() { platform::Log::SetEcho(true); }
};

// The game as the program starts it, every scene registered, from the given first scene.
struct Game {
    QuietLog quiet;
    platform::Engine engine;

    explicit Game(const std::string& firstScene = "Loader") {
        content::RegisterScenes(engine, GameSettings{});
        engine.LoadScene(firstScene);
    }
    void Frames(long n) {
        for (long i = 0; i < n; ++i) engine.Step(testing_support::kFrame);
    }
    void Seconds(float seconds) { Frames(std::lround(seconds * 60)); }
    // Steps until `done` holds after a frame; false if it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds = 15) {
        for (long i = std::lround(seconds * 60); i > 0; --i) {
            engine.Step(testing_support::kFrame);
            if (done()) return true;
        }
        return false;
    }
    bool RunUntilScene(const std::string& name) {
        return RunUntil([&] { return engine.ActiveScene() == name; });
    }
};

// A fresh game booted through the loader and taken into one cutscene scene, as the battle or a
// boss would take it there.
struct CutsceneFixture : Game {
    explicit CutsceneFixture(const std::string& scene, const std::string& language = "EN") {
        EXPECT_TRUE(RunUntilScene("Intro"));
        Gm().language = language;
        if (scene != "Intro") {
            SceneFlow::instance->TransitionToScene(scene, 0.2f, true);
            EXPECT_TRUE(RunUntilScene(scene));
        }
    }

    GameManager& Gm() { return *GameManager::instance; }

    platform::GameObject* Find(const std::string& name) {
        platform::GameObject* found = SceneQuery::Resolve(engine, name);
        EXPECT_NE(found, nullptr) << "no object " << name;
        return found;
    }
    template <class T>
    T& Get(const std::string& name) {
        T* component = Find(name)->GetComponent<T>();
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }
    bool Shown(const std::string& name) { return Find(name)->ActiveInHierarchy(); }
    std::string TextOf(const std::string& name) { return Get<platform::Text>(name).text; }
    int Music() { return SoundManager::instance->musName; }

    // Taps as a player would (or the QA driver's tap) and runs the frame.
    void Tap(const std::string& name) {
        engine.pointer->Tap(Find(name));
        Frames(1);
    }
    bool WaitUntilShown(const std::string& name, float seconds = 15) {
        return RunUntil([&] { return Shown(name); }, seconds);
    }
};

}  // namespace cutscene_test
