/*
 * Checks the platform's UI parts without a window: canvas scaling and letterboxing, widget
 * rectangles, draw order, sliders, buttons and event listeners. Most tests build a small object
 * tree in an Engine of their own, set fields on its components and compare what those report. The
 * canvas conversions are static and need no tree, and UiEvent is tried by itself. Table-driven
 * checks attach a text or value from their row, so a failure names it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace platform {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Scale is the smaller of width / 1920 and height / 1080, and the canvas origin is mid-screen with
// y up. At 1024x768 that is 0.5333, so the picture is 576 high with bars of (768 - 576) / 2 = 96:
// screen y 96 is canvas 540, and y 0 is 384 / 0.5333 = 720. Points in the bars are converted, not
// clamped, so the two directions undo each other there too.
TEST(Canvas, ScreenMapsToReferencePixelsWithLetterboxing) {
    struct Case {
        const char* what;
        Vec2 screenSize;
        float scale;
        Vec2 screen;
        Vec2 canvas;
    };
    const Case cases[] = {
        {"reference screen, centre", {1920, 1080}, 1, {960, 540}, {0, 0}},
        {"reference screen, top-left", {1920, 1080}, 1, {0, 0}, {-960, 540}},
        {"16:9 smaller, bottom-right", {1280, 720}, 2.0f / 3, {1280, 720}, {960, -540}},
        {"4:3, top edge below the bar", {1024, 768}, 1024.0f / 1920, {512, 96}, {0, 540}},
        {"4:3, left middle", {1024, 768}, 1024.0f / 1920, {0, 384}, {-960, 0}},
        {"4:3, inside the top bar", {1024, 768}, 1024.0f / 1920, {512, 0}, {0, 720}},
        {"21:9, left edge past the bar", {2560, 1080}, 1, {320, 0}, {-960, 540}},
        {"21:9, centre", {2560, 1080}, 1, {1280, 540}, {0, 0}},
        {"21:9, inside the right bar", {2560, 1080}, 1, {2560, 1080}, {1280, -540}},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Canvas::Scale(c.screenSize), c.scale) << c.what;
        ExpectNear(Canvas::ScreenToCanvas(c.screen, c.screenSize), c.canvas, c.what);
        ExpectNear(Canvas::CanvasToScreen(c.canvas, c.screenSize), c.screen, c.what);
    }
}

TEST(Canvas, WidgetRectFollowsParentPositionsAndScales) {
    Engine engine;
    GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = engine.CreateObject("Panel", canvas);
    panel->transform.localPosition = {100, 50};
    panel->transform.localScale = {2, 0.5f, 1};
    GameObject* holder = engine.CreateObject("Holder", panel);  // no widget of its own
    holder->transform.localPosition = {10, 20};
    auto* image = engine.CreateObject("Icon", holder)->AddComponent<Image>();
    image->size = {30, 40};

    // The panel scales the holder's position before adding its own: 100 + 10 * 2 = 120 and 50 + 20
    // * 0.5 = 60. The size takes the same scales, 30 * 2 by 40 * 0.5, which puts the right and top
    // edges at 150 and 70.
    UiRect rect = image->CanvasRect();
    ExpectNear(rect.center, {120, 60}, "centre");
    ExpectNear(rect.size, {60, 20}, "size");
    EXPECT_TRUE(rect.Contains({150, 70})) << "edges count";
    EXPECT_FALSE(rect.Contains({151, 60}));
}

TEST(Canvas, DrawOrderByOrderThenEnabling) {
    Engine engine;
    auto make = [&](int order) {
        auto* c = engine.CreateObject("c")->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    };
    // The front canvas is made first, so creation order alone would fail the check; the two at
    // order 0 tie and keep the order in which they were enabled.
    Canvas* front = make(10);
    Canvas* backA = make(0);
    Canvas* backB = make(0);
    EXPECT_EQ(Canvas::DrawOrder(engine), (std::vector<Canvas*>{backA, backB, front}));
}

TEST(Canvas, WidgetsListParentsBeforeChildrenAndSkipsHidden) {
    Engine engine;
    GameObject* root = engine.CreateObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    GameObject* a = engine.CreateObject("a", root);
    auto* aImage = a->AddComponent<Image>();
    auto* aLabel = engine.CreateObject("aLabel", a)->AddComponent<Text>();
    auto* b = engine.CreateObject("b", root)->AddComponent<Button>();
    engine.CreateObject("hidden", root)->AddComponent<Image>()->gameObject->SetActive(false);
    engine.CreateObject("off", root)->AddComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(canvas->Widgets(), (std::vector<Widget*>{aImage, aLabel, b}));

    // Moving b ahead of a moves a's whole subtree back: aLabel still follows its parent's image.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(canvas->Widgets(), (std::vector<Widget*>{b, aImage, aLabel}));
}

TEST(Slider, NotifiesOncePerRealChange) {
    struct Step {
        enum Kind { Set, SetQuietly } kind;
        float value;
        float expectedValue;
        std::vector<float> expectedNotes;
    };
    Engine engine;
    auto* slider = engine.CreateObject("slider")->AddComponent<Slider>();
    std::vector<float> notes;
    slider->onValueChanged.AddListener([&](float v) { notes.push_back(v); });
    // The steps run on one slider and build on each other. Set 2 is held to 1 and notifies with 1,
    // not 2; set 3 is then held to 1 as well, which is no change. The quiet 0.25 makes the next
    // Set of 0.25 a non-change too.
    const Step steps[] = {
        {Step::Set, 0.5f, 0.5f, {0.5f}},  {Step::Set, 0.5f, 0.5f, {}},
        {Step::Set, 2.0f, 1.0f, {1.0f}},  {Step::Set, 3.0f, 1.0f, {}},
        {Step::Set, -1.0f, 0.0f, {0.0f}}, {Step::SetQuietly, 0.25f, 0.25f, {}},
        {Step::Set, 0.25f, 0.25f, {}},    {Step::Set, 0.3f, 0.3f, {0.3f}},
    };
    for (const Step& s : steps) {
        notes.clear();
        if (s.kind == Step::Set)
            slider->SetValue(s.value);
        else
            slider->SetValueWithoutNotify(s.value);
        EXPECT_FLOAT_EQ(slider->Value(), s.expectedValue) << "set " << s.value;
        EXPECT_EQ(notes, s.expectedNotes) << "set " << s.value;
    }
}

TEST(Slider, RangeAndFillImageFollowTheValue) {
    Engine engine;
    GameObject* go = engine.CreateObject("volume");
    auto* fill = engine.CreateObject("fill", go)->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    slider->minValue = 10;
    slider->maxValue = 20;
    slider->SetValueWithoutNotify(12);
    slider->fillImage = fill;
    // The image was linked after the value, with no setter call since. Once the object is back on,
    // the image must show (12 - 10) / (20 - 10) = 0.2.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f) << "linked after the value was set";

    slider->SetValue(15);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);

    // This writes a plain field and no setter follows, so Value() has to answer 12 for the earlier
    // 15.
    slider->maxValue = 12;
    EXPECT_FLOAT_EQ(slider->Value(), 12) << "a narrowed range holds the value inside it";
}

TEST(Button, ClickRunsListenersOnlyWhenInteractable) {
    Engine engine;
    auto* button = engine.CreateObject("play")->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->Click();
    button->interactable = false;
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvent, ListenerChangesDuringACallApplyFromTheNext) {
    // The first Invoke runs 1 and then 2, though 1 has by then removed both and added 3; the
    // second runs 3 alone. Walking the live list instead would lose 2 or run 3 too early.
    UiEvent<> event;
    std::vector<int> calls;
    event.AddListener([&] {
        calls.push_back(1);
        event.RemoveAllListeners();
        event.AddListener([&] { calls.push_back(3); });
    });
    event.AddListener([&] { calls.push_back(2); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace platform
