/*
 * Steps a whole Engine by hand and checks what happens in which frame: component hooks, routines,
 * delayed calls, destruction, scene changes and game time. Most cases pass a journal of strings to
 * components that append a line when a hook runs, clear it once the set-up is done, step, and
 * compare it with an expected list. Much of the engine's work is deferred, so a case usually
 * asserts once before a step and again after it.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/Recorder.h"

using namespace platform;
using testing_support::kFrame;
using testing_support::Recorder;

namespace {

// Keeps the order of the lines that remain. The match is a case-sensitive substring, so "Update"
// drops r.Update, r.FixedUpdate and r.LateUpdate together, while "Fixed" drops r.FixedUpdate and
// would leave "fixed routine".
std::vector<std::string> Filter(const std::vector<std::string>& journal, const std::string& skip) {
    std::vector<std::string> out;
    for (auto& line : journal)
        if (line.find(skip) == std::string::npos) out.push_back(line);
    return out;
}

// Journals the frame points that are not component hooks.
class Stages : public Component {
public:
    explicit Stages(std::vector<std::string>* journal) : journal_(journal) {}
    void Update() override {
        // Update runs in each frame; without the flag every one of them would start another set of
        // routines and each journal line would come several times over.
        if (started_) return;
        started_ = true;
        StartRoutine("frame", Frame());
        StartRoutine("fixed", Fixed());
        StartRoutine("end", End());
        // The period equals the 0.02 s step of the test below, so one call falls into the frame
        // that is compared.
        InvokeRepeating(
            "call", [this] { journal_->push_back("delayed call"); }, 0, 0.02f);
    }
    Routine Frame() {
        for (;;) {
            // The wait stands before the push, so starting the routine journals nothing and each
            // resumption journals one line. The other two routines are built the same way.
            co_await NextFrame{};
            journal_->push_back("frame routine");
        }
    }
    Routine Fixed() {
        for (;;) {
            co_await NextFixedStep{};
            journal_->push_back("fixed routine");
        }
    }
    Routine End() {
        for (;;) {
            co_await EndOfFrame{};
            journal_->push_back("end-of-frame routine");
        }
    }

private:
    // Borrowed from the test; it has to outlive the component.
    std::vector<std::string>* journal_;
    bool started_ = false;
};

}  // namespace

TEST(Engine, FrameRunsItsStepsInOrder) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still journals
    Engine engine;
    GameObject* go = engine.CreateObject("a");
    go->AddComponent<Recorder>(&journal);
    go->AddComponent<Stages>(&journal);
    engine.Step(0.02f);  // the routines start in Update and wait
    // Drops what creation, Start and the first frame wrote, so that only a steady frame is
    // compared.
    journal.clear();
    engine.Step(0.02f);  // exactly one fixed step
    // Each routine resumes after the component hook of its own stage: the fixed one after
    // FixedUpdate, the frame one after Update, the last one after LateUpdate. The delayed call
    // comes between Update and LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.FixedUpdate", "fixed routine", "r.Update",
                                                 "frame routine", "delayed call", "r.LateUpdate",
                                                 "end-of-frame routine"}));
}

TEST(Engine, LifecycleCallsComeInCreationOrderAndStartWaitsForTheNextFrame) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still journals
    Engine engine;
    // Holds Awake and OnEnable back until EndBuild, so components can be added to a half-built
    // tree without any of them running.
    engine.BeginBuild();
    GameObject* parent = engine.CreateObject("parent");
    parent->AddComponent<Recorder>(&journal, "p");
    GameObject* child = engine.CreateObject("child", parent);
    child->AddComponent<Recorder>(&journal, "c");
    EXPECT_TRUE(journal.empty()) << "nothing is alive while the tree is built";
    engine.EndBuild();
    // Awake and OnEnable come as a pair for each component, parent first; it is not all the Awakes
    // and then all the OnEnables.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    journal.clear();
    engine.Step(kFrame);
    // Both Starts come before the first Update. Fixed lines are filtered out because whether a
    // fixed step falls into this frame does not matter here.
    EXPECT_EQ(Filter(journal, "Fixed"),
              (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update",
                                        "p.LateUpdate", "c.LateUpdate"}));
}

TEST(Engine, InactiveObjectsWakeWhenFirstActivated) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still journals
    Engine engine;
    GameObject* go = engine.CreateObject("a");
    // Switched off before the component is added, so the component has never been awake when the
    // object is activated further down.
    go->SetActive(false);
    go->AddComponent<Recorder>(&journal);
    engine.Step(kFrame);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    go->SetActive(false);
    // The journal is not cleared after the activation, so only its last line is looked at.
    EXPECT_EQ(journal.back(), "r.OnDisable");
}

// Only components that came alive wait to start; they start in the order they were added, and
// one switched off again before its turn waits until it next comes alive.
TEST(Engine, StartsComeInTheOrderAddedWhateverOrderTheyCameAliveIn) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still journals
    Engine engine;
    GameObject* first = engine.CreateObject("first");
    first->SetActive(false);
    first->AddComponent<Recorder>(&journal, "a");
    GameObject* second = engine.CreateObject("second");
    second->AddComponent<Recorder>(&journal, "b");
    GameObject* third = engine.CreateObject("third");
    third->AddComponent<Recorder>(&journal, "c");
    // From the adding of b on, things come alive in the order b, c, b, c, a, and c is switched off
    // once more at the end. At the step a and b are alive, and a starts first although it woke
    // last, because it was added first.
    third->SetActive(false);
    second->SetActive(false);
    second->SetActive(true);
    third->SetActive(true);
    first->SetActive(true);
    third->SetActive(false);
    journal.clear();
    engine.Step(kFrame);
    EXPECT_EQ(Filter(journal, "Update"), (std::vector<std::string>{"a.Start", "b.Start"}));
    journal.clear();
    engine.Step(kFrame);
    // a and b have had their one Start, and c is still off, so nothing is left to start.
    EXPECT_EQ(Filter(journal, "Update"), std::vector<std::string>{});
    third->SetActive(true);
    journal.clear();
    engine.Step(kFrame);
    // c came alive three times in all and still gets a single Start, in the first frame it is
    // alive for.
    EXPECT_EQ(Filter(journal, "Update"), (std::vector<std::string>{"c.Start"}));
}

TEST(Engine, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNull) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still journals
    Engine engine;
    GameObject* go = engine.CreateObject("doomed");
    GameObject* child = engine.CreateObject("child", go);
    auto* recorder = child->AddComponent<Recorder>(&journal);
    // A Ref reads as false once its object is gone, where a plain pointer would dangle. Both
    // handles are taken while the objects live.
    Ref<GameObject> handle = go;
    Ref<Recorder> componentHandle = recorder;
    engine.Step(kFrame);
    engine.Destroy(go);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    journal.clear();
    engine.Step(kFrame);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    // Only the parent was passed to Destroy; the recorder sits on the child, so these lines show
    // that the whole tree goes, OnDisable before OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}))
        << "a destroyed object gets no more updates";
    EXPECT_EQ(engine.Find("child"), nullptr);
    // A fresh object may reuse the slot; the old handle must not see it.
    GameObject* fresh = engine.CreateObject("fresh");
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST(Engine, TimedDestroyWaitsForGameTime) {
    Engine engine;
    Ref<GameObject> go = engine.CreateObject("later");
    engine.Destroy(go.Get(), 0.5f);
    // A frame is 1/60 s, so 29 of them make about 0.483 s, still short of the 0.5 s delay.
    for (int i = 0; i < 29; ++i) engine.Step(kFrame);
    EXPECT_TRUE(go);
    engine.Step(kFrame);
    // The 30th step lands right on 0.5 s, where rounding of the summed time could tip either way,
    // so one more is run before the check.
    engine.Step(kFrame);
    EXPECT_FALSE(go);
}

TEST(Engine, SceneLoadTakesEffectNextFrameAndKeepsPersistentObjects) {
    Engine engine;
    // Counts the builder's runs: a scene must be built once per load.
    int builtB = 0;
    engine.RegisterScene("A", [](Engine& e) { e.CreateObject("fromA"); });
    engine.RegisterScene("B", [&builtB](Engine& e) {
        ++builtB;
        e.CreateObject("fromB");
    });
    engine.LoadScene("A");
    // LoadScene only asks for the scene; this step brings A in, so that the keeper is made while A
    // is the active scene.
    engine.Step(kFrame);
    GameObject* keeper = engine.CreateObject("keeper");
    engine.CreateObject("keeperChild", keeper);
    // Only the keeper is marked. Finding keeperChild after the switch shows that the mark covers
    // what hangs below it.
    engine.DontDestroyOnLoad(keeper);
    engine.LoadScene("B");
    EXPECT_EQ(engine.ActiveScene(), "A");
    EXPECT_NE(engine.Find("fromA"), nullptr);
    engine.Step(kFrame);
    EXPECT_EQ(engine.ActiveScene(), "B");
    EXPECT_EQ(builtB, 1);
    EXPECT_EQ(engine.Find("fromA"), nullptr);
    EXPECT_NE(engine.Find("fromB"), nullptr);
    EXPECT_NE(engine.Find("keeperChild"), nullptr);
}

TEST(Engine, UnknownSceneLogsOneLineAndTheSceneStays) {
    Engine engine;
    Log::SetEcho(false);
    // The log is static and shared with other tests, so older lines would spoil the count below.
    // Echo is switched back on at the end for the same reason.
    Log::Clear();
    engine.RegisterScene("A", [](Engine& e) { e.CreateObject("fromA"); });
    engine.LoadScene("A");
    engine.Step(kFrame);
    engine.LoadScene("Nowhere");
    engine.Step(kFrame);
    EXPECT_EQ(engine.ActiveScene(), "A");
    // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("Nowhere"), std::string::npos);
    Log::SetEcho(true);
}

TEST(Engine, FindsByNameAndTagAmongActiveObjects) {
    Engine engine;
    GameObject* a = engine.CreateObject("enemy");
    a->tag = "Enemy";
    GameObject* b = engine.CreateObject("enemy2");
    b->tag = "Enemy";
    GameObject* hidden = engine.CreateObject("hidden");
    hidden->tag = "Enemy";
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("enemy2"), b);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    // Two active objects carry the tag; the one created first is returned.
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), a);
    // Three objects carry the tag, but the inactive one is left out.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
}

TEST(Engine, TemplatesBuildWholeTreesAtAPosition) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still journals
    Engine engine;
    Template recipe{"Thing", [&journal](Engine& e) {
                        GameObject* root = e.CreateObject("Thing");
                        root->AddComponent<Recorder>(&journal, "root");
                        GameObject* part = e.CreateObject("Part", root);
                        part->transform.localPosition = {1, 0, 0};
                        part->AddComponent<Recorder>(&journal, "part");
                        return root;
                    }};
    GameObject* parent = engine.CreateObject("holder");
    parent->transform.localPosition = {10, 0, 0};
    // The position is in world space and not relative to the parent: with the holder at x = 10 the
    // root still lands at x = 3, and Part, 1 to its right, at x = 4.
    GameObject* made = engine.Instantiate(recipe, Vec3{3, 4, 0}, parent);
    EXPECT_EQ(made->transform.Position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(made->transform.Find("Part")->Position(), (Vec3{4, 4, 0}));
    EXPECT_EQ(made->transform.Parent(), &parent->transform);
    // No step is run: the objects are awake by the time Instantiate returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "part.Awake",
                                                 "part.OnEnable"}));
}

TEST(Engine, TimeScaleScalesGameTimeAndFixedSteps) {
    struct Case {
        float scale;
        int frames;
        double time;
        int fixedSteps;
    };
    // 60 frames of 1/60 s make 1 s of game time, or 1.8 s at scale 1.8. At 0.02 s a fixed step
    // that gives 50 and 90 steps; scale 0 stops both the clock and the steps.
    for (const Case& c : {Case{1, 60, 1.0, 50}, Case{1.8f, 60, 1.8, 90}, Case{0, 60, 0, 0}}) {
        // A new journal and engine for each case, so time and the count of steps start from zero.
        std::vector<std::string> journal;
        Engine engine;
        engine.CreateObject("a")->AddComponent<Recorder>(&journal);
        engine.time.timeScale = c.scale;
        for (int i = 0; i < c.frames; ++i) engine.Step(kFrame);
        // Time is a sum of many small steps, hence the tolerance; the number of fixed steps must
        // match exactly.
        EXPECT_NEAR(engine.time.time, c.time, 1e-4) << c.scale;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), c.fixedSteps)
            << c.scale;
    }
}
