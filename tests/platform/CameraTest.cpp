/*
 * Checks how a Camera converts between screen pixels and world positions, which aspect it reports
 * and which camera counts as the main one. Without a set aspect the view keeps 16:9 and is centred
 * on the screen between bars. Screen y runs down from the top while world y runs up, so the
 * conversions flip it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace platform {
namespace {

// One tolerance serves both directions, world units and pixels alike.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(Camera, ScreenToWorldAtKnownPoints) {
    struct Case {
        const char* what;
        Vec3 position;
        float size;
        // Left empty, the camera keeps its 16:9 view; a value makes the view fill the whole
        // screen.
        std::optional<float> aspect;
        Vec2 screenSize;
        Vec2 screen;
        Vec2 world;
    };
    // The orthographic size is half the view's height, so a size of 5 gives a half width of 5 * 16
    // / 9, about 8.89.
    const float halfWidth169 = 5 * 16.0f / 9.0f;
    // On 1200 x 540 the view is 960 pixels wide with bars of 120, and size 2 makes a pixel 2 / 270
    // units. The quarter point is 240 right of and 135 below the centre, which gives (16 / 9, -1).
    // On 1440 x 1080 the view is 810 high, so the bars take 135 at the top and bottom.
    const Case cases[] = {
        {"centre", {0, 0}, 5, {}, {1920, 1080}, {960, 540}, {0, 0}},
        {"top-left corner", {0, 0}, 5, {}, {1920, 1080}, {0, 0}, {-halfWidth169, 5}},
        {"bottom-right corner", {0, 0}, 5, {}, {1920, 1080}, {1920, 1080}, {halfWidth169, -5}},
        {"moved camera", {10, 2, -10}, 5, {}, {1920, 1080}, {1920, 0}, {10 + halfWidth169, 7}},
        {"wide screen: the bar's edge lies past the view",
         {0, 0},
         2,
         {},
         {1200, 540},
         {0, 270},
         {-2.5f * 16 / 9, 0}},
        {"wide screen: the 16:9 view's edge",
         {0, 0},
         2,
         {},
         {1200, 540},
         {120, 270},
         {-2 * 16.0f / 9, 0}},
        {"quarter point", {0, 0}, 2, {}, {1200, 540}, {840, 405}, {16.0f / 9, -1}},
        {"4:3 screen: the view's top-left corner under the top bar",
         {0, 0},
         5,
         {},
         {1440, 1080},
         {0, 135},
         {-halfWidth169, 5}},
        {"4:3 screen: the view's bottom edge", {0, 0}, 5, {}, {1440, 1080}, {720, 945}, {0, -5}},
        {"set aspect stretches over the screen", {0, 0}, 5, 1.0f, {1920, 1080}, {0, 540}, {-5, 0}},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto* camera = engine.CreateObject("cam")->AddComponent<Camera>();
        camera->transform().localPosition = c.position;
        camera->orthographicSize = c.size;
        camera->aspect = c.aspect;
        ExpectNear(camera->ScreenToWorld(c.screen, c.screenSize), c.world, c.what);
        // The same case read backwards: the two conversions must undo each other, even for a point
        // inside a bar.
        ExpectNear(camera->WorldToScreen(c.world, c.screenSize), c.screen, c.what);
    }
}

// Any screen shape shows the view a 16:9 screen shows, between bars.
TEST(Camera, AspectIsTheReferenceAreaOnAnyScreenUnlessSet) {
    Engine engine;
    auto* camera = engine.CreateObject("cam")->AddComponent<Camera>();
    for (Vec2 screen : {Vec2{2400, 1080}, Vec2{1024, 768}, Vec2{1278, 698}}) {
        engine.input->screenSize = screen;
        EXPECT_NEAR(camera->Aspect(), 16.0f / 9.0f, 1e-5f);
    }
    engine.input->screenSize = {2400, 1080};
    // With no size passed in, the engine's own screen size is used. A 1080 high view is 1920 wide,
    // so on 2400 pixels its left edge lies at 240.
    ExpectNear(camera->ScreenToWorld({240, 540}), {-5 * 16.0f / 9.0f, 0}, "own screen");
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

    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);

    // Now the tagged camera is disabled and the other one sits on an inactive object, so neither
    // qualifies and the result is null.
    first->gameObject->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    second->SetEnabled(true);
    EXPECT_EQ(Camera::Main(engine), second);
}

}  // namespace
}  // namespace platform
