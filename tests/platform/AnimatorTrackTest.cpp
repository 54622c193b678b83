/*
 * Checks that animation tracks turn clip time into values and that an Animator writes those values
 * to the parts of an object tree. The first test samples bare tracks with no engine. The others
 * build a Rig, whose constructor assembles a small hero with a two-state controller, then advance
 * it with Engine::Step and read the transforms, sprite and image colour that the tracks drive. The
 * sprites at the top serve just as distinct addresses, so sprite checks compare pointers.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"

using namespace platform;

namespace {

Sprite kA, kB, kC;

AnimationTrack Track(TrackProperty property, std::vector<Keyframe> keys, std::string path = "") {
    return {std::move(path), property, std::move(keys)};
}

}  // namespace

TEST(AnimationTrack, SamplesLinearlyBetweenKeysHoldsTheEndsAndStepsSprites) {
    // The keys are unevenly placed on purpose of the sums: 0.4 s is halfway from 0.2 to 0.6 and
    // gives (2, -1), while 0.8 s is halfway from y = -2 to y = 2 and gives 0.
    AnimationTrack move =
        Track(TrackProperty::Position, {{0.2f, {0, 0, 0}}, {0.6f, {4, -2, 0}}, {1.0f, {4, 2, 0}}});
    struct Case {
        float time;
        Vec3 expected;
    } cases[] = {
        {0.0f, {0, 0, 0}},                                         // before the first key
        {0.2f, {0, 0, 0}}, {0.4f, {2, -1, 0}},                     // halfway to the second
        {0.8f, {4, 0, 0}}, {1.0f, {4, 2, 0}},  {3.0f, {4, 2, 0}},  // after the last
    };
    for (const Case& c : cases) {
        Vec3 v = move.Sample(c.time).value;
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << "t=" << c.time;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << "t=" << c.time;
    }
    // Sprites cannot be blended, so a sample returns the latest key at or before the time: 0.49 s
    // still shows kA, and 0.5 s exactly already shows kB.
    AnimationTrack frames =
        Track(TrackProperty::Sprite, {{0, {}, &kA}, {0.5f, {}, &kB}, {0.75f, {}, &kC}});
    struct SpriteCase {
        float time;
        Sprite* expected;
    } steps[] = {{0, &kA}, {0.49f, &kA}, {0.5f, &kB}, {0.74f, &kB}, {0.8f, &kC}};
    for (const SpriteCase& c : steps) EXPECT_EQ(frames.Sample(c.time).sprite, c.expected) << c.time;
}

namespace {

struct Rig {
    Engine engine;
    GameObject* root;
    GameObject* arm;
    SpriteRenderer* armSprite;
    Image* badge;
    Animator* animator;
    std::vector<std::string> heard;

    Rig() {
        root = engine.CreateObject("hero");
        GameObject* body = engine.CreateObject("Body", root);
        arm = engine.CreateObject("Arm", body);
        armSprite = arm->AddComponent<SpriteRenderer>();
        badge = engine.CreateObject("Badge", root)->AddComponent<Image>();
        auto c = std::make_shared<AnimatorController>();
        // Paths are relative to the object that holds the Animator, and an empty path means that
        // object itself. Nothing named Tail exists, so that track also proves a missing part does
        // not disturb the others.
        c->states = {
            {"Swing",
             1.0f,
             true,
             {{0.5f, "Half"}},
             {Track(TrackProperty::Rotation, {{0, {0, 0, 0}}, {1, {90, 0, 0}}}, "Body/Arm"),
              Track(TrackProperty::Scale, {{0, {1, 1, 1}}, {1, {2, 3, 1}}}, "Body/Arm"),
              Track(TrackProperty::Sprite, {{0, {}, &kA}, {0.5f, {}, &kB}}, "Body/Arm"),
              Track(TrackProperty::Alpha, {{0, {1, 0, 0}}, {1, {0, 0, 0}}}, "Badge"),
              Track(TrackProperty::Position, {{0, {0, 0, 0}}, {1, {3, 0, 0}}}, "Tail")}},
            {"Bow",
             0.5f,
             false,
             {},
             {Track(TrackProperty::Position, {{0, {0, 0, 0}}, {0.5f, {0, -1, 0}}})}},
        };
        animator = root->AddComponent<Animator>();
        animator->controller = c;
        root->AddComponent<Listener>(heard);
    }
    // Binds the clip event in Awake, before the first Step can reach its time of 0.5 s.
    struct Listener : Component {
        explicit Listener(std::vector<std::string>& h) : heard(h) {}
        std::vector<std::string>& heard;
        void Awake() override {
            BindEvent("Half", [this] { heard.push_back("Half"); });
        }
    };
};

}  // namespace

TEST(AnimatorTracks, PosePartsByPathAsTheClipAdvancesAndWrap) {
    Rig rig;
    // No Play call is needed: the first state, Swing, runs by default. A quarter of the clip gives
    // 90 * 0.25 = 22.5 degrees, scale y 1 + 2 * 0.25 = 1.5 and alpha 1 - 0.25.
    rig.engine.Step(0.25f);
    Transform& arm = rig.arm->transform;
    EXPECT_NEAR(arm.localRotation, 22.5f, 1e-4f);
    EXPECT_NEAR(arm.localScale.y, 1.5f, 1e-4f);
    EXPECT_EQ(rig.armSprite->sprite, &kA);
    EXPECT_NEAR(rig.badge->color.a, 0.75f, 1e-4f) << "alpha falls back to the UI image";
    rig.engine.Step(0.3f);  // 0.55 s
    EXPECT_EQ(rig.armSprite->sprite, &kB);
    EXPECT_EQ(rig.heard, std::vector<std::string>{"Half"}) << "events fire as before";
    rig.engine.Step(0.3f);
    rig.engine.Step(0.3f);  // 1.15 s: wrapped to 0.15
    EXPECT_NEAR(arm.localRotation, 13.5f, 1e-3f);
    EXPECT_EQ(rig.armSprite->sprite, &kA);
}

TEST(AnimatorTracks, AHeldClipKeepsItsLastPoseAndSwitchingStatesUsesTheNewTracks) {
    Rig rig;
    rig.animator->Play("Bow");
    rig.engine.Step(0.25f);
    EXPECT_NEAR(rig.root->transform.localPosition.y, -0.5f, 1e-4f);
    // The time reaches 0.55 s, past the 0.5 s length, so the clip must land on its last key rather
    // than overshoot to y = -1.1.
    rig.engine.Step(0.3f);
    EXPECT_TRUE(rig.animator->Finished());
    EXPECT_NEAR(rig.root->transform.localPosition.y, -1.0f, 1e-4f);
    // Moving the root by hand shows whether the finished clip still writes: if it did, the next
    // Step would put y back to -1.
    rig.root->transform.localPosition = {5, 5, 0};
    rig.engine.Step(0.1f);
    EXPECT_EQ(rig.root->transform.localPosition, (Vec3{5, 5, 0})) << "a held clip stops posing";
    EXPECT_FLOAT_EQ(rig.arm->transform.localRotation, 0) << "Bow has no arm track";
}
