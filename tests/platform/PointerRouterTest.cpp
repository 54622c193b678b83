/*
 * Presses points on the screen and checks which object receives the press. The fixture sets up a
 * camera and a canvas, and its helpers add buttons, widgets and world areas that note their names
 * when pressed. A test queues pointer events or taps, steps the engine so that they are delivered,
 * and then compares and empties the notes with Receivers. UI is tried before the world, and what
 * is drawn in front comes before what is behind; later cases cover queued taps, sliders, several
 * fingers and targets enlarged for phones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerRouter.h"
#include "platform/Resources.h"
#include "platform/Slider.h"
#include "platform/SortingGroup.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TouchArea.h"

namespace platform {
namespace {

// Counts presses on its object and notes who got them.
class PressCounter : public Component {
public:
    // Without a log only the count is kept, which lets a test add counters that do not show up in
    // Receivers.
    explicit PressCounter(std::vector<std::string>* log = nullptr) : log_(log) {}
    void OnPointerDown() override {
        ++presses;
        if (log_) log_->push_back(gameObject->name);
    }
    int presses = 0;

private:
    std::vector<std::string>* log_;
};

// The reference screen (1920x1080) with a canvas over a world seen by a camera of half height 5
// placed off the origin, so that world hits must go through the camera. Public, so that the case
// tables' builders can reach it.
class PointerRouterTest : public ::testing::Test {
public:
    PointerRouterTest() {
        // The layers are static, so the destructor empties them again for the tests that follow.
        // Their order here is their drawing order: Layer_1 lies in front of Layer_0.
        SortingLayers::Set({"Layer_0", "Layer_1"});
        GameObject* cam = engine.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform.localPosition = {3, 1, -10};
        cam->AddComponent<Camera>();
        canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~PointerRouterTest() override { SortingLayers::Set({}); }

    // Without a parent the button goes straight onto the canvas. Siblings made later are drawn
    // over earlier ones, so the order of calls matters wherever widgets overlap.
    Button* AddButton(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject* go = engine.CreateObject(name, parent ? parent : canvas);
        go->transform.localPosition = at;
        auto* button = go->AddComponent<Button>();
        button->size = size;
        // The name is copied into the listener, since the parameter is gone by the time a click
        // comes.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // The PressCounter sits on the same object as the widget, so a press that lands on the widget
    // is noted under the object's name. W needs a size field.
    template <class W>
    W* AddWidget(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject* go = engine.CreateObject(name, parent ? parent : canvas);
        go->transform.localPosition = at;
        go->AddComponent<PressCounter>(&presses);
        auto* widget = go->AddComponent<W>();
        widget->size = size;
        return widget;
    }

    // A root object outside the canvas, placed and sized in world units. It has no picture until
    // Draw gives it one.
    GameObject* AddWorld(const std::string& name, Vec2 at, Vec2 size) {
        GameObject* go = engine.CreateObject(name);
        go->transform.localPosition = at;
        go->AddComponent<TouchArea>()->size = size;
        go->AddComponent<PressCounter>(&presses);
        return go;
    }

    // Gives an object the picture whose layer and order decide how far in front its touch area
    // counts.
    SpriteRenderer* Draw(GameObject* go, const std::string& layer, int order) {
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Resources::LoadSprite("sprites/" + go->name);
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }

    // The canvas has its origin in the centre with y up, the screen at the top left with y down:
    // (0, 0) becomes (960, 540) and (250, 300) becomes (1210, 240). Holds only at the reference
    // size.
    static Vec2 ScreenOfCanvas(Vec2 c) { return {c.x + 960, 540 - c.y}; }
    // Ten world units fill 1080 pixels, so one unit is 108 pixels around the camera at (3, 1):
    // world (6, 1) lies 324 pixels right of the centre, at (1284, 540).
    Vec2 ScreenOfWorld(Vec2 w) { return Camera::Main(engine)->WorldToScreen(w); }

    // Press and release get a frame each, and the pointer is up again on return, so calls can
    // follow one another.
    void PressAt(Vec2 screen) {
        engine.input->PointerDown(screen);
        engine.Step(1.0f / 60);
        engine.input->PointerUp(screen);
        engine.Step(1.0f / 60);
    }

    // Everything that took presses, in order: button names from clicks, object names otherwise.
    std::vector<std::string> Receivers() {
        // Button names stand before object names whatever the order in time; only within each of
        // the two lists is the order that of the presses.
        std::vector<std::string> all = clicks;
        all.insert(all.end(), presses.begin(), presses.end());
        clicks.clear();
        presses.clear();
        return all;
    }

    Engine engine;
    GameObject* canvas;
    Button* button = nullptr;
    std::vector<std::string> clicks;
    std::vector<std::string> presses;
};

TEST_F(PointerRouterTest, PressGoesToTheTopmostUiElseTheWorld) {
    struct Case {
        const char* what;
        std::function<void(PointerRouterTest&)> build;
        std::vector<std::string> receivers;
    };
    // Each scene holds a button at the canvas centre and a world area under the whole screen.
    const Case cases[] = {
        {"interactable button clicks", [](auto&) {}, {"button"}},
        {"non-interactable button swallows", [](auto& t) { t.button->interactable = false; }, {}},
        {"inactive button is not hit",
         [](auto& t) { t.button->gameObject->SetActive(false); },
         {"world"}},
        {"button under an inactive parent is not hit",
         [](auto& t) {
             // The button itself stays switched on; a parent that is off is enough to take it out
             // of the hit test.
             GameObject* panel = t.engine.CreateObject("panel", t.canvas);
             t.button->transform().SetParent(&panel->transform, false);
             panel->SetActive(false);
         },
         {"world"}},
        {"disabled button lets its object take the press",
         [](auto& t) {
             // With the Button off, the Image added to the same object is what gets hit. The name
             // then comes from the PressCounter and not from a click.
             t.button->SetEnabled(false);
             // The type of t is deduced, so the template keyword is needed for the angle bracket
             // to be read as the start of template arguments.
             t.button->gameObject->template AddComponent<Image>();
             t.button->gameObject->template AddComponent<PressCounter>(&t.presses);
         },
         {"button"}},
        {"raycast image drawn over the button swallows",
         [](auto& t) {
             // Made after the button on the same canvas, hence drawn over it, and large enough to
             // cover the press point.
             t.template AddWidget<Image>("cover", {0, 0}, {500, 500});
         },
         {"cover"}},
        {"image drawn behind the button does not",
         [](auto& t) {
             // The first sibling is drawn first, so the image ends up behind the button although
             // it was made later.
             t.template AddWidget<Image>("backdrop", {0, 0}, {500, 500})
                 ->transform()
                 .SetAsFirstSibling();
         },
         {"button"}},
        {"image that is no raycast target lets the press through",
         [](auto& t) {
             t.template AddWidget<Image>("glow", {0, 0}, {500, 500})->raycastTarget = false;
         },
         {"button"}},
        {"label on the button",
         [](auto& t) {
             // The label has a PressCounter as well, yet only the button is expected to answer.
             t.template AddWidget<Text>("label", {0, 0}, {200, 80}, t.button->gameObject);
         },
         {"button"}},
        {"icon inside the button clicks the button",
         [](auto& t) {
             // An image does take presses, but inside a button the press goes to the button, not
             // to the icon.
             t.template AddWidget<Image>("icon", {0, 0}, {50, 50}, t.button->gameObject);
         },
         {"button"}},
        {"canvas with a lower order stays under the button",
         [](auto& t) {
             GameObject* popup = t.engine.CreateObject("Popup");
             // The sorting order outweighs the order of creation: made later, the popup still lies
             // below the main canvas.
             popup->AddComponent<Canvas>()->sortingOrder = -1;
             t.template AddWidget<Image>("underlay", {0, 0}, {500, 500}, popup);
         },
         {"button"}},
        {"a canvas behind takes the press where the front one has nothing",
         [](auto& t) {
             // 200 wide at x = 400, the button spans 300 to 500 and leaves the centre free. The
             // press then falls to the next canvas before the world is asked.
             t.button->transform().localPosition = {400, 0};
             GameObject* backdrop = t.engine.CreateObject("Backdrop");
             backdrop->AddComponent<Canvas>()->sortingOrder = -1;
             t.template AddWidget<Image>("underlay", {0, 0}, {500, 500}, backdrop);
         },
         {"underlay"}},
        {"canvas with a higher order covers the button",
         [](auto& t) {
             GameObject* popup = t.engine.CreateObject("Popup");
             popup->AddComponent<Canvas>()->sortingOrder = 5;
             t.template AddWidget<Image>("overlay", {0, 0}, {500, 500}, popup);
         },
         {"overlay"}},
        {"button moved aside",
         [](auto& t) {
             t.button->transform().localPosition = {400, 0};
         },
         {"world"}},
        {"button scaled up reaches the press",
         [](auto& t) {
             // At x = 150 the button spans 50 to 250 and misses the centre; four times as wide it
             // spans -250 to 550 and takes the press.
             t.button->transform().localPosition = {150, 0};
             t.button->transform().localScale = {4, 1, 1};
         },
         {"button"}},
    };
    for (const Case& c : cases) {
        PointerRouterTest& t = *this;
        // Clears the last case's scene but keeps the camera and the canvas. Destroy is deferred,
        // so the lists walked here do not change under the loops.
        for (GameObject* root : engine.Roots())
            if (root->name != "Main Camera" && root != canvas) engine.Destroy(root);
        for (Transform* child : canvas->transform.Children()) engine.Destroy(child->gameObject);
        // Lets the deferred destruction happen before new objects with the same names are made.
        engine.Step(1.0f / 60);
        // Centred on the camera, whose view is 10 units high and about 17.8 wide, so the area lies
        // under every point of the screen.
        AddWorld("world", {3, 1}, {40, 40});
        button = AddButton("button", {0, 0}, {200, 100});
        c.build(t);
        Receivers();
        PressAt(ScreenOfCanvas({0, 0}));
        EXPECT_EQ(Receivers(), c.receivers) << c.what;
    }
}

TEST_F(PointerRouterTest, WorldPressGoesToTheAreaDrawnInFront) {
    struct Case {
        const char* what;
        std::function<void(PointerRouterTest&, GameObject* a, GameObject* b)> build;
        std::string winner;
    };
    // "a" is made before "b"; both cover the press point.
    const Case cases[] = {
        {"higher layer wins though made first",
         [](auto& t, auto* a, auto* b) {
             // The layer is compared before the order: Layer_1 with 0 beats Layer_0 with 50.
             t.Draw(a, "Layer_1", 0);
             t.Draw(b, "Layer_0", 50);
         },
         "a"},
        {"same layer, higher order",
         [](auto& t, auto* a, auto* b) {
             t.Draw(a, "Layer_0", 7);
             t.Draw(b, "Layer_0", 6);
         },
         "a"},
        {"equal sorting: made later",
         [](auto& t, auto* a, auto* b) {
             // With layer and order equal, creation order decides.
             t.Draw(a, "Layer_0", 1);
             t.Draw(b, "Layer_0", 1);
         },
         "b"},
        {"nothing drawn: made later", [](auto&, auto*, auto*) {}, "b"},
        {"drawn area beats a plain one on Default",
         [](auto& t, auto* a, auto*) { t.Draw(a, "Default", 1); }, "a"},
        {"sorting group above overrides the sprite's own layer",
         [](auto& t, auto* a, auto* b) {
             // Below the group, a counts as part of Layer_0 with the group's order; its own
             // Layer_1 and 99 no longer matter, and b's order of 1 is in front.
             GameObject* enemy = t.engine.CreateObject("enemy");
             auto* group = enemy->template AddComponent<SortingGroup>();
             group->sortingLayerName = "Layer_0";
             a->transform.SetParent(&enemy->transform);
             t.Draw(a, "Layer_1", 99);
             t.Draw(b, "Layer_0", 1);
         },
         "b"},
        {"disabled area is ignored",
         [](auto& t, auto* a, auto* b) {
             t.Draw(a, "Layer_1", 0);
             t.Draw(b, "Layer_0", 0);
             // a is still drawn in front; b wins only because a's area no longer takes part.
             a->template GetComponent<TouchArea>()->SetEnabled(false);
         },
         "b"},
    };
    for (const Case& c : cases) {
        PointerRouterTest& t = *this;
        GameObject* a = AddWorld("a", {3, 1}, {2, 2});
        // a spans x 2 to 4 and y 0 to 2, b spans 2.5 to 4.5 and 0.5 to 2.5, so the press at (3.2,
        // 1.2) lies in both.
        GameObject* b = AddWorld("b", {3.5f, 1.5f}, {2, 2});
        c.build(t, a, b);
        Receivers();
        PressAt(ScreenOfWorld({3.2f, 1.2f}));
        EXPECT_EQ(Receivers(), std::vector<std::string>{c.winner}) << c.what;
        engine.Destroy(a);
        engine.Destroy(b);
        // Only the sorting group case makes this object; the step below then removes everything
        // before the next pair is built.
        if (GameObject* enemy = engine.Find("enemy")) engine.Destroy(enemy);
        engine.Step(1.0f / 60);
    }
}

TEST_F(PointerRouterTest, PressOutsideEveryAreaReachesNothing) {
    AddWorld("crate", {3, 1}, {1, 1});
    // The crate ends at x = 3.5; x = 6 is well clear of it but still on the screen.
    PressAt(ScreenOfWorld({6, 1}));
    EXPECT_TRUE(Receivers().empty());
}

TEST_F(PointerRouterTest, WorldPressReachesEveryEnabledComponentOfTheObject) {
    GameObject* crate = AddWorld("crate", {3, 1}, {1, 1});
    // Neither extra counter has a log, so the crate's name appears once and their counts are read
    // directly.
    auto* second = crate->AddComponent<PressCounter>();
    auto* off = crate->AddComponent<PressCounter>();
    off->SetEnabled(false);
    PressAt(ScreenOfWorld({3, 1}));
    EXPECT_EQ(Receivers(), std::vector<std::string>{"crate"});
    EXPECT_EQ(second->presses, 1);
    EXPECT_EQ(off->presses, 0);
}

TEST_F(PointerRouterTest, TapIsDeliveredNextFrameLikeAPress) {
    Button* play = AddButton("play", {0, 0}, {200, 100});
    Button* locked = AddButton("locked", {0, 300}, {200, 100});
    locked->interactable = false;
    // A child of the play button: a tap on it is expected to click the button, as a press would.
    Image* icon = AddWidget<Image>("icon", {0, 0}, {40, 40}, play->gameObject);
    GameObject* crate = AddWorld("crate", {3, 1}, {1, 1});
    // Taps need no position and ignore what covers the object.
    AddWidget<Image>("cover", {0, 0}, {1920, 1080});

    struct Case {
        GameObject* target;
        std::vector<std::string> receivers;
    };
    const Case cases[] = {
        {play->gameObject, {"play"}},
        {locked->gameObject, {}},
        {icon->gameObject, {"play"}},
        {crate, {"crate"}},
    };
    for (const Case& c : cases) {
        // Only queues the tap; nothing is delivered until the engine steps.
        engine.pointer->Tap(c.target);
        EXPECT_TRUE(Receivers().empty()) << c.target->name << ": waits for step 5";
        engine.Step(1.0f / 60);
        EXPECT_EQ(Receivers(), c.receivers) << c.target->name;
        // An extra frame without a new tap shows that the queue was emptied by the delivery.
        engine.Step(1.0f / 60);
        EXPECT_TRUE(Receivers().empty()) << c.target->name << ": delivered once";
    }
}

TEST_F(PointerRouterTest, TapSkipsObjectsGoneByTheNextFrame) {
    GameObject* hidden = AddWorld("hidden", {3, 1}, {1, 1});
    GameObject* doomed = AddWorld("doomed", {3, 1}, {1, 1});
    engine.pointer->Tap(hidden);
    engine.pointer->Tap(doomed);
    hidden->SetActive(false);
    // The taps were queued while both objects were alive and active. Destruction waits for the end
    // of the frame, so doomed still exists when its tap falls due, and must be passed over all the
    // same.
    engine.Destroy(doomed);
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    EXPECT_TRUE(Receivers().empty());
}

TEST_F(PointerRouterTest, TapQueuedByAHandlerWaitsForTheNextFrame) {
    GameObject* second = AddWorld("second", {-3, 1}, {1, 1});
    Button* first = AddButton("first", {0, 0}, {100, 100});
    // Runs while taps are being delivered. The new one must not join that round, or handlers that
    // tap each other could keep a single frame going for ever.
    first->onClick.AddListener([&] { engine.pointer->Tap(second); });
    engine.pointer->Tap(first->gameObject);
    engine.Step(1.0f / 60);
    EXPECT_EQ(Receivers(), std::vector<std::string>{"first"});
    engine.Step(1.0f / 60);
    EXPECT_EQ(Receivers(), std::vector<std::string>{"second"});
}

TEST_F(PointerRouterTest, SliderFollowsThePointerWhileHeld) {
    // The track spans -100 to 300, so a press at x = 0 is 100 of 400 along, or 0.25, and x = 250
    // gives 350 of 400, or 0.875.
    auto* slider = AddWidget<Slider>("volume", {100, 0}, {400, 40});
    std::vector<float> notes;
    slider->onValueChanged.AddListener([&](float v) { notes.push_back(v); });

    engine.input->PointerDown(ScreenOfCanvas({0, 0}));
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_EQ(Receivers(), std::vector<std::string>{"volume"});

    engine.input->PointerMove(ScreenOfCanvas({250, 300}));
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(slider->Value(), 0.875f) << "off the track vertically still drags";

    // The position of the release still counts: 900 lies past the end of the track, so the value
    // is held at 1.
    engine.input->PointerUp(ScreenOfCanvas({900, 0}));
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);

    engine.input->PointerMove(ScreenOfCanvas({-100, 0}));
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "released";
    // One note per change: neither the step after the release nor its move adds another.
    EXPECT_EQ(notes, (std::vector<float>{0.25f, 0.875f, 1.0f}));

    slider->interactable = false;
    // Would set 0.25 on a slider that can be used.
    PressAt(ScreenOfCanvas({0, 0}));
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

// Two thumbs down in one frame press two buttons; a second tap of one finger in that frame waits
// for the next, while the other finger's press does not.
TEST_F(PointerRouterTest, EachFingerPressesWhatIsUnderIt) {
    AddButton("kick", {-400, -300}, {120, 120});
    AddButton("paw", {400, -300}, {120, 120});
    engine.input->PointerDown(1, ScreenOfCanvas({-400, -300}));
    engine.input->PointerDown(2, ScreenOfCanvas({400, -300}));
    engine.Step(1.0f / 60);
    // Both fingers are still down here, so a button clicks on the press and not on the release.
    EXPECT_EQ(Receivers(), (std::vector<std::string>{"kick", "paw"}));

    // The release and the new press of finger 2 arrive in one frame, so the press is put off to
    // the step after the next check.
    engine.input->PointerUp(2, ScreenOfCanvas({400, -300}));
    engine.input->PointerDown(2, ScreenOfCanvas({400, -300}));
    engine.Step(1.0f / 60);
    EXPECT_TRUE(Receivers().empty()) << "the held kick finger presses nothing new";
    engine.Step(1.0f / 60);
    EXPECT_EQ(Receivers(), std::vector<std::string>{"paw"});
}

TEST_F(PointerRouterTest, SliderKeepsToTheFingerThatHoldsIt) {
    auto* slider = AddWidget<Slider>("volume", {100, 0}, {400, 40});
    engine.input->PointerDown(1, ScreenOfCanvas({0, 0}));
    engine.Step(1.0f / 60);
    engine.input->PointerDown(2, ScreenOfCanvas({-700, 400}));
    // If this finger drove the slider, x = -600 would pull the value down to 0.
    engine.input->PointerMove(2, ScreenOfCanvas({-600, 400}));
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f) << "another finger does not move it";
    // 300 of 400 along the track, so 0.75.
    engine.input->PointerMove(1, ScreenOfCanvas({200, 0}));
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

// With a minimum target (a phone), small buttons and touch areas take presses in their rects
// grown to it; a press in a neighbour's own picture stays the neighbour's, a panel behind gives
// way to a grown button in front of it, and a target large enough is not grown.
TEST_F(PointerRouterTest, SmallTargetsTakePressesAroundThemOnAPhone) {
    AddWidget<Image>("panel", {400, 250}, {600, 400});
    // Made after the panel and so in front of it. It spans x 470 to 530, or 440 to 560 when grown
    // to 120, which takes in 545 but not 575.
    AddButton("close", {500, 300}, {60, 60});
    // Spans x -340 to -260, grown -360 to -240; right spans -250 to -170, grown -270 to -150.
    // Between the pictures, -253 is 3 from right and 7 from left, so right takes it.
    AddButton("left", {-300, 0}, {80, 80});
    AddButton("right", {-210, 0}, {80, 80});  // 10 apart: their grown rects overlap
    // Its lower edge is at y = -400. Both sides exceed 120, so nothing is added and the press at
    // -420 misses.
    AddButton("wide", {300, -300}, {400, 200});
    // Half of 54 is 27, so a press 40 pixels to the side misses it as drawn; grown to 120 it
    // reaches 60 to each side.
    AddWorld("cell", {3, 1}, {0.5f, 0.5f});  // at the screen's centre, 54 pixels a side
    struct Case {
        Vec2 canvas;
        // The least side of a target in screen pixels; 0 leaves targets as drawn.
        float minimum;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{545, 300}, 0, {"panel"}},  // beside the close button, as drawn: the panel
        {{545, 300}, 120, {"close"}},
        {{575, 300}, 120, {"panel"}},  // past its grown rect
        {{-265, 0}, 120, {"left"}},    // in left's picture, though right's grown rect holds it
        {{-248, 0}, 120, {"right"}},
        {{-253, 0}, 120, {"right"}},  // between the pictures: the nearer
        {{-257, 55}, 120, {"left"}},  // in both grown rects, nearer left's picture
        {{300, -420}, 120, {}},       // the wide button is 200 tall already
        {{40, 0}, 0, {}},             // beside the world cell, as drawn: nothing
        {{40, 0}, 120, {"cell"}},
    };
    for (const Case& c : cases) {
        // Set for each row, since the value stays on the input until it is changed.
        engine.input->minimumTarget = c.minimum;
        PressAt(ScreenOfCanvas(c.canvas));
        EXPECT_EQ(Receivers(), c.expected)
            << "at " << c.canvas.x << "," << c.canvas.y << " minimum " << c.minimum;
    }
}

}  // namespace
}  // namespace platform
