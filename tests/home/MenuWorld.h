#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "content/MenuScreens.h"
#include "core/GameCanvas.h"
#include "core/GameManager.h"
#include "home/SceneHome.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/PointerRouter.h"
#include "platform/SceneQuery.h"
#include "platform/Widget.h"
#include "support/GameHarness.h"

namespace menus_test {

using testing_support::kFrame;

// The game booted through the loader to the intro on a fresh store, then the home scene with the
// menu screens on its canvas.
struct MenuWorld {
    testing_support::QuietLog quiet;
    platform::Engine engine;
    GameManager* gm = nullptr;
    SoundManager* sm = nullptr;
    content::MenuScreens m{};  // the screens; the close buttons are left out
    SceneHome* home = nullptr;

    // `shape` changes the game state before the home scene starts.
    explicit MenuWorld(const GameSettings& settings = {},
                       const std::function<void(GameManager&)>& shape = {}) {
        content::RegisterScenes(engine, settings);
        engine.LoadScene("Loader");
        EXPECT_TRUE(RunUntilScene("Intro"));
        gm = GameManager::instance;
        sm = SoundManager::instance;
        // The fresh game's save is written and the fade is over.
        EXPECT_TRUE(testing_support::RunUntil(
            engine, [] { return !GameCanvas::instance->canvas->ActiveSelf(); }));
        Frames(15);
        if (shape) shape(*gm);
        engine.LoadScene("Home");
        Frames(2);
        Link();
    }

    // The screens as the home scene holds them.
    void Link() {
        home = engine.FindWithTag("SceneManager")->GetComponent<SceneHome>();
        m.upgrade = home->upgrade.Get();
        m.settings = home->screenSettings.Get();
        m.reset = home->screenReset.Get();
        m.credits = home->screenCredits.Get();
        m.info = Get<ScreenInfo>("ScreenInfo");
    }

    void Frames(int n) { testing_support::RunFrames(engine, n); }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    bool RunUntilScene(const std::string& name, int maxFrames = 600) {
        return testing_support::RunUntil(
            engine, [&] { return engine.ActiveScene() == name; }, maxFrames);
    }

    platform::GameObject* At(const std::string& name) {
        platform::GameObject* found = SceneQuery::Resolve(engine, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    template <class T>
    T* Get(const std::string& name) {
        platform::GameObject* go = At(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const std::string& name) {
        auto* label = Get<platform::Text>(name);
        return label ? label->text : "?";
    }
    std::string SpriteOf(const std::string& name) {
        auto* image = Get<platform::Image>(name);
        return image && image->sprite ? image->sprite->path : "none";
    }
    bool Shown(const std::string& name) {
        platform::GameObject* go = At(name);
        return go && go->ActiveInHierarchy();
    }
    // A tap as the QA driver makes it, straight onto the object, and one frame.
    void Tap(const std::string& name) {
        engine.pointer->Tap(At(name));
        Frames(1);
    }
    // A press of the real pointer at a point of an object's widget, from left (0) to right (1).
    void PressAt(const std::string& name, float across = 0.5f) {
        platform::UiRect rect = At(name)->GetComponent<platform::Widget>()->CanvasRect();
        platform::Vec2 point{rect.center.x + (across - 0.5f) * rect.size.x, rect.center.y};
        platform::Vec2 screen = platform::Canvas::CanvasToScreen(point, engine.input->screenSize);
        engine.input->PointerDown(screen);
        Frames(1);
        engine.input->PointerUp(screen);
        Frames(1);
    }

    // Notes what the effect channels have played so far, so that Played sees only what follows.
    void QuietChannels() {
        heard_.clear();
        for (platform::AudioSource* c : Channels()) heard_.push_back({c->Clip(), c->PlayCount()});
    }
    // Whether an effect channel started the slot's clip since QuietChannels (even if a scene
    // change has stopped it since).
    bool Played(int slot) const {
        std::vector<platform::AudioSource*> channels = Channels();
        for (size_t i = 0; i < channels.size(); ++i) {
            platform::AudioSource* c = channels[i];
            if (c->Clip() != sm->audioArr[slot] || c->PlayCount() == 0) continue;
            if (i >= heard_.size() || heard_[i].clip != c->Clip() ||
                heard_[i].plays < c->PlayCount())
                return true;
        }
        return false;
    }

private:
    struct Heard {
        const platform::AudioClip* clip;
        uint32_t plays;
    };
    std::vector<Heard> heard_;
    std::vector<platform::AudioSource*> Channels() const {
        return {sm->channel_1, sm->channel_2, sm->channel_3, sm->channel_4, sm->channel_5};
    }
};

}  // namespace menus_test
