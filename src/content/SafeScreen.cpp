/*
 * Builds the safe panel under the home canvas and fills in the SceneCase component that runs it.
 * BuildSafeScreen makes the pictures first, then the wheels and buttons, whose listeners call back
 * into SceneCase, then the animator, the marker points and the item template. The rest of the game
 * reaches these objects through the fields set on SceneCase, so each builder stores what it makes
 * there. The panel is handed back inactive.
 */
#include "content/SafeScreen.h"

#include <memory>
#include <string>

#include "content/CraftScreen.h"
#include "content/HomeLabel.h"
#include "content/UiBuild.h"
#include "crafting/ItemCase.h"
#include "platform/Animator.h"
#include "safe/PassNum.h"
#include "safe/SceneCase.h"

using platform::AnimationTrack;
using platform::Color;
using platform::GameObject;
using platform::TrackProperty;
using platform::Vec2;

namespace content {
namespace {

// White at full opacity, so as a tint it leaves each picture in its own colours.
constexpr Color kGlass{1, 1, 1, 1};
constexpr Vec2 kCaseAt{0, 130};
constexpr Vec2 kCaseSize{460, 500};
constexpr float kOpenLength = 1.0f;  // the door shakes loose and swings; then the safe falls
// Wheels are 130 wide, so a pitch of 150 leaves 20 between neighbours.
constexpr float kWheelPitch = 150;
constexpr Vec2 kItemSize{150, 150};

// The door, a child of the safe, shakes on its hinges and swings open to the left; the safe
// itself is left to the fall's animations.
std::shared_ptr<const platform::AnimatorController> OpeningClip() {
    auto controller = std::make_shared<platform::AnimatorController>();
    // The track paths go by object name from the panel root that carries the animator, so they
    // must match the "Case" and "Door" images made in BuildSafeScreen. The shake ends at 0.4 s,
    // the moment the swing begins.
    AnimationTrack shake{"Case/Door",
                         TrackProperty::Rotation,
                         {{0, {0, 0, 0}},
                          {0.1f, {4, 0, 0}},
                          {0.2f, {-4, 0, 0}},
                          {0.3f, {3, 0, 0}},
                          {0.4f, {0, 0, 0}}}};
    // Narrowing the door to 0.08 of its width stands in for a turn on its hinges: 460 shrinks to
    // about 37.
    AnimationTrack swing{
        "Case/Door", TrackProperty::Scale, {{0.4f, {1, 1, 1}}, {kOpenLength, {0.08f, 1, 1}}}};
    // Scaling works about the door's centre, so the door must also slide left to look hinged. Its
    // left edge starts at -230 and ends near -218, at -200 less half of 37.
    AnimationTrack hinge{
        "Case/Door", TrackProperty::Position, {{0.4f, {0, 0, 0}}, {kOpenLength, {-200, 0, 0}}}};
    controller->name = "Safe";
    // "Fall" is placed at kOpenLength, the very end of the state, so the drop follows the finished
    // swing. A longer clip needs only the constant changed.
    controller->states = {
        {"Open", kOpenLength, false, {{kOpenLength, "Fall"}}, {shake, swing, hinge}}};
    return controller;
}

// Nothing is created until the template's function runs. The image gets a size but no sprite here,
// and it ignores raycasts so that flying items do not take clicks.
platform::Template ItemTemplate() {
    return {"Item", [](platform::Engine& e) {
                GameObject* go = e.CreateObject("Item");
                auto* image = go->AddComponent<platform::Image>();
                image->size = kItemSize;
                image->raycastTarget = false;
                go->AddComponent<ItemCase>();
                return go;
            }};
}

// An empty object that serves only as a position.
GameObject* Point(platform::Engine& e, GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* go = e.CreateObject(name, parent);
    go->transform.localPosition = at;
    return go;
}

void MakeWheels(platform::Engine& e, SceneCase& safe, GameObject* buttons) {
    for (int i = 0; i < 3; ++i) {
        // Wheel i sits at (i - 1) * 150, giving x = -150, 0 and 150.
        platform::Button* wheel =
            ui::MakeButton(e, buttons, "Wheel_" + std::to_string(i), {(i - 1) * kWheelPitch, -250},
                           {130, 170}, kGlass, "", "UI/Pass/Pass0000");
        auto* digit = wheel->gameObject->AddComponent<PassNum>();
        // The digit shares the button's object, so the image it is given is the button's own face.
        digit->img = wheel->gameObject->GetComponent<platform::Image>();
        // The listener holds a Ref and tests it, so a click does nothing once the digit is gone.
        wheel->onClick.AddListener([target = platform::Ref<PassNum>(digit)] {
            if (target) target->Next();
        });
        // Pushed from left to right, so passArr[0] is the leftmost digit.
        safe.passArr.push_back(digit);
    }
}

void MakeButtons(platform::Engine& e, SceneCase& safe, GameObject* root) {
    // The wheels, the open button and the advert button share this parent, so buttonsObj switches
    // them all at once.
    GameObject* buttons = e.CreateObject("Buttons", root);
    safe.buttonsObj = buttons;
    MakeWheels(e, safe, buttons);
    platform::Ref<SceneCase> target(&safe);
    ui::MakeLabelledButton(e, buttons, "BtnCaseOpen", {380, -250}, {240, 100}, kGlass,
                           {"Открыть", "Open"}, "UI/Safe/Button")
        ->onClick.AddListener([target] {
            if (target) target->CheckPass();
        });
    platform::Button* ad = ui::MakeButton(e, buttons, "BtnCaseAd", {-380, -250}, {240, 100}, kGlass,
                                          "", "UI/Safe/BtnAd");
    ad->onClick.AddListener([target] {
        if (target) target->ShowAd();
    });
    // Beside the picture's screen sign, in the game's language.
    ui::MakeLabel(e, ad->gameObject, "Label", {56, 0}, {124, 100}, 24, {"РЕКЛАМА", "AD"},
                  Color::White());
    // Parented to the root instead of the buttons object, so hiding buttonsObj leaves the way out
    // on screen.
    platform::Button* back = ui::MakeButton(e, root, "BtnCaseBack", {820, 430}, {110, 110}, kGlass,
                                            "", "UI/Craft/Close");
    back->cancel = true;
    back->onClick.AddListener([target] {
        if (target) target->Exit();
    });
    safe.backBtn = back->gameObject;
}

}  // namespace

SceneCase* BuildSafeScreen(platform::Engine& e, GameObject* canvas) {
    // Paired with EndBuild below; an early return added in between would leave the build open.
    e.BeginBuild();
    GameObject* root = e.CreateObject("SceneCase", canvas);
    auto* safe = root->AddComponent<SceneCase>();
    ui::MakeImage(e, root, "CaseBack", {0, 0}, {1920, 1080}, kGlass, "UI/Safe/Back");
    platform::Image* body =
        ui::MakeImage(e, root, "Case", kCaseAt, kCaseSize, kGlass, "UI/Safe/Case");
    body->raycastTarget = false;
    // A child of the safe's body, so it is placed from the body's centre and moves along when the
    // safe falls.
    ui::MakeImage(e, body->gameObject, "Door", {0, 0}, kCaseSize, kGlass, "UI/Safe/Door")
        ->raycastTarget = false;
    safe->caseObj = body->gameObject;
    safe->noTxt = ui::MakeLabel(e, root, "NoCase", {0, 0}, {1200, 200}, 54,
                                {"Сейфа пока нет.\nПобеди 30 врагов в бою, чтобы найти его.",
                                 "No safe here yet.\nDefeat 30 enemies in battle to find one."},
                                Color::White())
                      ->gameObject;
    MakeButtons(e, *safe, root);
    auto* animator = root->AddComponent<platform::Animator>();
    animator->controller = OpeningClip();
    // Off from the start, so the opening does not play merely because the panel is shown.
    animator->SetEnabled(false);
    safe->animator = animator;
    // Well under the screen: the bottom edge is at -540, and a safe 500 tall centred at -1150 has
    // its top at -900.
    safe->fall_point = Point(e, root, "FallPoint", {0, -1150});
    safe->x_point = Point(e, root, "XPoint", {780, 0});
    safe->y_point = Point(e, root, "YPoint", {0, 400});
    safe->itemTemplate = ItemTemplate();
    // Given the canvas and not the root, since the home button lies outside this panel.
    safe->indic = MarkHomeButton(e, canvas, "BtnCase");
    root->SetActive(false);
    e.EndBuild();
    return safe;
}

}  // namespace content
