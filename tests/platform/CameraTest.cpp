/*
 * Checks the mapping between screen pixels and world units for an orthographic camera, and the
 * choice of the main camera. Screen y runs down from the top-left corner while world y runs up, so
 * the vertical axis flips in each conversion. Aspect comes from the screen unless it is set, and
 * the main camera is looked up among those enabled on active objects.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace platform {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(Camera, ScreenToWorldAtKnownPoints) {
    struct Case {
        const char* what;
        Vec3 position;
        float size;
        std::optional<float> aspect;
        Vec2 screenSize;
        Vec2 screen;
        Vec2 world;
    };
    // The orthographic size is half the view height, so size 5 shows 10 units vertically and 5 *
    // 16 / 9, about 8.89, to each side of the centre.
    const float halfWidth169 = 5 * 16.0f / 9.0f;
    // For the quarter point, 750 of 1000 pixels is 0.5 of the way from centre to edge, so x = 0.5
    // * 4 = 2; 375 of 500 is likewise 0.5 downwards, so y = -0.5 * 2 = -1.
    const Case cases[] = {
        {"centre", {0, 0}, 5, {}, {1920, 1080}, {960, 540}, {0, 0}},
        {"top-left corner", {0, 0}, 5, {}, {1920, 1080}, {0, 0}, {-halfWidth169, 5}},
        {"bottom-right corner", {0, 0}, 5, {}, {1920, 1080}, {1920, 1080}, {halfWidth169, -5}},
        {"moved camera", {10, 2, -10}, 5, {}, {1920, 1080}, {1920, 0}, {10 + halfWidth169, 7}},
        {"2:1 screen follows its aspect", {0, 0}, 2, {}, {1000, 500}, {0, 250}, {-4, 0}},
        {"quarter point", {0, 0}, 2, {}, {1000, 500}, {750, 375}, {2, -1}},
        {"set aspect stretches over the screen", {0, 0}, 5, 1.0f, {1920, 1080}, {0, 540}, {-5, 0}},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto* camera = engine.CreateObject("cam")->AddComponent<Camera>();
        camera->transform().localPosition = c.position;
        camera->orthographicSize = c.size;
        camera->aspect = c.aspect;
        ExpectNear(camera->ScreenToWorld(c.screen, c.screenSize), c.world, c.what);
        // The same row is run backwards, so the two conversions must be inverses of each other.
        ExpectNear(camera->WorldToScreen(c.world, c.screenSize), c.screen, c.what);
    }
}

TEST(Camera, AspectFollowsTheEngineScreenUnlessSet) {
    Engine engine;
    auto* camera = engine.CreateObject("cam")->AddComponent<Camera>();
    engine.input->screenSize = {2400, 1080};
    EXPECT_FLOAT_EQ(camera->Aspect(), 2400.0f / 1080.0f);
    // Without a screen size argument the conversion uses the engine's input screen, here 2400 by
    // 1080.
    ExpectNear(camera->ScreenToWorld({0, 540}), {-5 * 2400.0f / 1080.0f, 0}, "own screen");
    camera->aspect = 1.5f;
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.5f);
}

TEST(Camera, MainPrefersTheTaggedEnabledCamera) {
    Engine engine;
    auto* first = engine.CreateObject("first")->AddComponent<Camera>();
    auto* second = engine.CreateObject("second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first) << "no tag: the first enabled";

    second->gameObject->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), second);

    // A tag on a disabled camera counts for nothing, so the untagged one takes over.
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);

    first->gameObject->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    second->SetEnabled(true);
    EXPECT_EQ(Camera::Main(engine), second);
}

}  // namespace
}  // namespace platform
