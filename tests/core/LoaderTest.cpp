#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "core/GameCanvas.h"
#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "platform/Log.h"
#include "platform/PointerRouter.h"
#include "platform/Slider.h"
#include "support/GameHarness.h"

using namespace testing_support;

namespace {

constexpr double kSlack = 1e-5;  // float rounding of the game clock

// What one frame left behind.
struct Moment {
    double time;
    float bar;              // -1 once the loading screen is gone
    std::string requested;  // sceenName
    std::string scene;
    bool canvasShown;
    float backAlpha;
};

Moment Look(platform::Engine& engine) {
    platform::GameObject* bar = engine.Find("LoadingBar");
    GameCanvas* canvas = GameCanvas::instance;
    return {engine.time.time,
            bar ? bar->GetComponent<platform::Slider>()->Value() : -1.0f,
            GameManager::instance ? SceneFlow::instance->sceenName : "",
            engine.ActiveScene(),
            canvas && canvas->canvas->ActiveSelf(),
            canvas ? canvas->back->color.a : -1.0f};
}

std::vector<Moment> Record(platform::Engine& engine, double seconds) {
    std::vector<Moment> timeline;
    while (engine.time.time < seconds) {
        engine.Step(kFrame);
        timeline.push_back(Look(engine));
    }
    return timeline;
}

// The first frame that shows `holds`; the timeline's end if none does.
template <class Pred>
size_t First(const std::vector<Moment>& timeline, Pred holds) {
    for (size_t i = 0; i < timeline.size(); ++i)
        if (holds(timeline[i])) return i;
    return timeline.size();
}

// Something due at `due` seconds happens in the first frame whose clock reaches it.
void ExpectFirstFrameAt(const std::vector<Moment>& timeline, size_t index, double due,
                        const std::string& what) {
    ASSERT_LT(index, timeline.size()) << what << " never happened";
    EXPECT_GE(timeline[index].time, due - kSlack) << what;
    if (index > 0) {
        EXPECT_LT(timeline[index - 1].time, due - kSlack) << what;
    }
}

std::unique_ptr<platform::PrefStore> StageThreeSave() {
    return SavedStore([](GameManager& gm) { gm.curStage = 3; });
}

// A game that has gone through the loader into the intro, with the story music on.
struct GameInIntro : BootedGame {
    GameManager* gm = nullptr;
    SoundManager* sm = nullptr;
    GameInIntro() {
        EXPECT_TRUE(RunUntilScene("Intro"));
        RunFrames(engine, 90);  // the fade is over and the music up
        gm = GameManager::instance;
        sm = SoundManager::instance;
    }
    platform::AudioSource& Music() { return *sm->musicSource; }
    const platform::AudioClip* Slot(int slot) { return sm->audioArr.at(slot); }
};

}  // namespace

TEST(Loader, StepsEveryPointThreeSecondsAndLandsInTheFirstScene) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<platform::PrefStore>()> store;
        const char* firstScene;
    };
    const Case cases[] = {
        {"fresh store", [] { return nullptr; }, "Intro"},
        {"saved at stage 3", StageThreeSave, "Home"},
    };
    for (const Case& c : cases) {
        BootedGame game(c.store());
        std::vector<Moment> timeline = Record(game.engine, 2.5);
        const float bars[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        for (int k = 0; k < 6; ++k)
            ExpectFirstFrameAt(timeline,
                               First(timeline, [&](const Moment& m) { return m.bar == bars[k]; }),
                               0.3 * k, std::string(c.what) + ": bar " + std::to_string(bars[k]));
        std::string scene = c.firstScene;
        ExpectFirstFrameAt(timeline,
                           First(timeline, [&](const Moment& m) { return m.requested == scene; }),
                           1.8, std::string(c.what) + ": transition");
        // The delayed load runs at 2.0 s; the new scene is built at the start of the next frame.
        size_t switched = First(timeline, [&](const Moment& m) { return m.scene == scene; });
        ASSERT_GT(switched, 0u) << c.what;
        ExpectFirstFrameAt(timeline, switched - 1, 2.0, std::string(c.what) + ": scene switch");
        EXPECT_EQ(timeline[switched - 1].scene, "Loader") << c.what;
        EXPECT_EQ(timeline.back().scene, scene) << c.what;
        EXPECT_EQ(GameManager::instance->curStage, scene == "Home" ? 3 : 0) << c.what;
    }
}

TEST(Loader, FadeCanvasIsDarkAtTheSwitchAndHiddenOnePointFourSecondsAfterTheFadeBegan) {
    BootedGame game;
    std::vector<Moment> timeline = Record(game.engine, 3.6);
    size_t fadeStart = First(timeline, [](const Moment& m) { return m.canvasShown; });
    ExpectFirstFrameAt(timeline, fadeStart, 1.8, "fade start");
    size_t switched = First(timeline, [](const Moment& m) { return m.scene == "Intro"; });
    ASSERT_LT(switched, timeline.size());
    EXPECT_TRUE(timeline[switched].canvasShown);
    EXPECT_EQ(timeline[switched].backAlpha, 1.0f);
    for (const Moment& m : timeline) {
        if (m.time >= 2.0 && m.time < 2.95) {
            EXPECT_EQ(m.backAlpha, 1.0f) << m.time;
        }
        if (m.time > 3.05 && m.time < 3.15) {
            EXPECT_TRUE(m.canvasShown) << m.time;
            EXPECT_GT(m.backAlpha, 0.0f) << m.time;
            EXPECT_LT(m.backAlpha, 1.0f) << m.time;
        }
    }
    size_t hidden = First(timeline, [&](const Moment& m) { return m.time > 2 && !m.canvasShown; });
    ASSERT_LT(hidden, timeline.size());
    EXPECT_NEAR(timeline[hidden].time, 3.2, kFrame + kSlack);
    EXPECT_EQ(timeline[hidden].backAlpha, 0.0f);
    EXPECT_FALSE(timeline.back().canvasShown);
}

TEST(Loader, StartingInAnotherSceneGoesThroughTheLoaderFirst) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<platform::PrefStore>()> store;
        const char* start;
        std::vector<std::string> scenes;
    };
    const Case cases[] = {
        {"fresh store", [] { return nullptr; }, "Home", {"Home", "Loader", "Intro"}},
        {"saved at stage 3", StageThreeSave, "Home", {"Home", "Loader", "Home"}},
        {"saved at stage 3", StageThreeSave, "Battle", {"Battle", "Loader", "Home"}},
    };
    for (const Case& c : cases) {
        BootedGame game(c.store(), c.start);
        std::vector<std::string> scenes;
        for (const Moment& m : Record(game.engine, 3.0))
            if (scenes.empty() || scenes.back() != m.scene) scenes.push_back(m.scene);
        EXPECT_EQ(scenes, c.scenes) << c.what << " from " << c.start;
    }
}

TEST(Loader, EachSceneStartsItsOwnMusic) {
    struct Case {
        const char* scene;
        int slot;  // -1: no music is started
        bool loop;
    };
    const Case cases[] = {
        {"Battle", 1, true},       {"Home", 0, true},         {"Map", -1, false},
        {"Cutscene_2", 28, false}, {"Cutscene_3", 28, false}, {"Cutscene_4", 28, false},
        {"Intro", 50, true},       {"Cutscene_0", 50, true},  {"Cutscene_1", 50, true},
        {"Final", 50, true},       {"Loader", 50, true},      {"Stage_1", 50, true},
    };
    for (const Case& c : cases) {
        GameInIntro game;
        ASSERT_EQ(game.Music().Clip(), game.Slot(50)) << "the intro plays the story music";
        uint32_t plays = game.Music().PlayCount();
        SceneFlow::instance->TransitionToScene(c.scene, 0.2f, true);
        RunFrames(game.engine, 11);
        EXPECT_EQ(game.Music().PlayCount(), plays) << c.scene << ": not before 0.2 s";
        RunFrames(game.engine, 2);
        EXPECT_EQ(game.engine.ActiveScene(), c.scene);
        if (c.slot < 0) {
            EXPECT_EQ(game.Music().PlayCount(), plays) << c.scene;
            RunFrames(game.engine, 50);
            EXPECT_EQ(game.Music().Volume(), 0.0f) << c.scene << ": the old music fades out";
            EXPECT_TRUE(game.Music().IsPlaying()) << c.scene << ": silent, not stopped";
            continue;
        }
        EXPECT_EQ(game.Music().PlayCount(), plays + 1) << c.scene;
        EXPECT_EQ(game.Music().Clip(), game.Slot(c.slot)) << c.scene;
        EXPECT_EQ(game.Music().loop, c.loop) << c.scene;
        EXPECT_TRUE(game.Music().IsPlaying()) << c.scene;
        EXPECT_EQ(game.sm->musName, c.slot) << c.scene;
    }
}

TEST(Loader, BattleToBattleWithoutMusicChangeKeepsTheMusicRunning) {
    GameInIntro game;
    SceneFlow::instance->TransitionToScene("Battle", 0.2f, true);
    RunFrames(game.engine, 120);
    ASSERT_EQ(game.Music().Clip(), game.Slot(1));
    uint32_t plays = game.Music().PlayCount();
    float volume = game.Music().Volume();
    float played = game.Music().PlaybackTime();
    game.sm->PlaySound(2);
    game.sm->PlayPlayerSound(7);
    game.sm->PlayCatSound(6);

    SceneFlow::instance->TransitionToScene("Battle", 0.2f, false);
    // Effects stop at once, but not the hero's, the cat's or the music.
    EXPECT_FALSE(game.sm->channel_1->IsPlaying());
    EXPECT_TRUE(game.sm->channel_player->IsPlaying());
    EXPECT_TRUE(game.sm->channel_cat->IsPlaying());
    RunFrames(game.engine, 30);
    EXPECT_EQ(game.engine.ActiveScene(), "Battle");
    EXPECT_EQ(game.Music().PlayCount(), plays);
    EXPECT_TRUE(game.Music().IsPlaying());
    EXPECT_EQ(game.Music().Volume(), volume);
    EXPECT_GT(game.Music().PlaybackTime(), played);
}

TEST(Loader, ReturningToTheLoaderKeepsTheFirstPersistentComponents) {
    GameInIntro game;
    GameCanvas* canvas = GameCanvas::instance;
    SceneFlow::instance->TransitionToScene("Loader", 0.2f, true);
    RunFrames(game.engine, 14);
    EXPECT_EQ(game.engine.ActiveScene(), "Loader");
    EXPECT_EQ(GameManager::instance, game.gm);
    EXPECT_EQ(SoundManager::instance, game.sm);
    EXPECT_EQ(GameCanvas::instance, canvas);
    int records = 0;
    for (platform::GameObject* root : game.engine.Roots())
        records += root->GetComponent<GameManager>() != nullptr;
    EXPECT_EQ(records, 1);
    // The loading steps run again and lead on as at start.
    EXPECT_TRUE(game.RunUntilScene("Intro", 150));
}

TEST(Loader, LaterTransitionNamesTheSceneBothLoadsUseAndRestartsTheFade) {
    GameInIntro game;
    SceneFlow::instance->TransitionToScene("Map", 0.2f, true);
    RunFrames(game.engine, 6);
    double second = game.engine.time.time;
    SceneFlow::instance->TransitionToScene("Home", 0.2f, true);
    std::vector<Moment> timeline = Record(game.engine, second + 2.0);
    std::vector<std::string> scenes;
    for (const Moment& m : timeline)
        if (scenes.empty() || scenes.back() != m.scene) scenes.push_back(m.scene);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Intro", "Home"}));
    EXPECT_EQ(game.Music().Clip(), game.Slot(0));
    // The first fade would have ended 1.4 s after its start; the second one keeps the canvas up.
    size_t hidden = First(timeline, [](const Moment& m) { return !m.canvasShown; });
    ASSERT_LT(hidden, timeline.size());
    EXPECT_NEAR(timeline[hidden].time, second + 1.4, kFrame + kSlack);
}

TEST(Loader, MessageShowsOverADimmedBackdropUntilItsCloseButton) {
    GameInIntro game;
    GameCanvas& canvas = *GameCanvas::instance;
    ASSERT_FALSE(canvas.canvas->ActiveSelf());
    canvas.NewMessage("Saved!");
    EXPECT_TRUE(canvas.canvas->ActiveSelf());
    EXPECT_TRUE(canvas.message->ActiveSelf());
    EXPECT_EQ(canvas.txt_message->text, "Saved!");
    EXPECT_FLOAT_EQ(canvas.back->color.a, 0.7f);
    RunFrames(game.engine, 30);
    EXPECT_TRUE(canvas.message->ActiveSelf()) << "a message waits for the player";

    game.engine.pointer->Tap(canvas.message->transform.Find("Close")->gameObject);
    RunFrames(game.engine, 1);
    EXPECT_FALSE(canvas.message->ActiveSelf());
    EXPECT_FALSE(canvas.canvas->ActiveSelf());
    EXPECT_EQ(canvas.back->color.a, 0.0f);

    // A transition hides a message at once.
    canvas.NewMessage("Again");
    SceneFlow::instance->TransitionToScene("Home", 0.2f, true);
    EXPECT_FALSE(canvas.message->ActiveSelf());
    EXPECT_TRUE(canvas.canvas->ActiveSelf());
}

TEST(Loader, TransitionToAMissingSceneKeepsTheCurrentOneWithOneLogLine) {
    GameInIntro game;
    QuietLog quiet;
    SceneFlow::instance->TransitionToScene("Nowhere", 0.2f, true);
    RunFrames(game.engine, 30);
    EXPECT_EQ(game.engine.ActiveScene(), "Intro");
    ASSERT_EQ(platform::Log::Lines().size(), 1u);
    EXPECT_NE(platform::Log::Lines()[0].find("Nowhere"), std::string::npos);
}
