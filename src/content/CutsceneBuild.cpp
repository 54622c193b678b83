/*
 * Builds the objects a cutscene scene consists of and hands them to its controller. A scene
 * builder makes the camera and the controller first, then calls MakeShot in story order and
 * parents heroes, extra sprites and choice buttons to the shot it gets back, so they come and go
 * with that shot. The controller is the shared state: shots are appended to its sceneArr, while
 * the captions, continue button, black screen and hero animators are stored in its fields.
 */
#include "content/CutsceneBuild.h"

#include "content/HeroTemplate.h"
#include "content/UiBuild.h"
#include "core/AccessOptions.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "fighters/PlayerSkin.h"
#include "platform/SortingGroup.h"
#include "platform/Camera.h"
#include "platform/Resources.h"

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace content::cutscene {
namespace {

constexpr Color kCaption{1.0f, 0.93f, 0.78f, 1};
constexpr Color kFailure{1.0f, 0.42f, 0.36f, 1};
constexpr Color kBar{0, 0, 0, 0.75f};
constexpr Color kSolidBar{0, 0, 0, 1};  // the captions' band, for those who need it plainer
constexpr Color kCaptionOutline{0.08f, 0.06f, 0.1f, 1};

// With a canvas 1080 high, a bar 170 high centred at 455 covers 370 to 540, so it ends flush with
// the screen edge; change the two numbers together.
constexpr float kBarY = 455;
constexpr Vec2 kBarSize{1920, 170};

// Each caption starts empty and inactive, so nothing shows until it is given text and switched on.
platform::Text* MakeCaption(platform::Engine& e, GameObject* canvas, const std::string& name,
                            float y, Color color) {
    platform::Text* label = ui::MakeText(e, canvas, name, {0, y}, {1800, 150}, "", 72, color);
    label->outline = kCaptionOutline;
    label->gameObject->SetActive(false);
    return label;
}

}  // namespace

void MakeCamera(platform::Engine& e) {
    GameObject* go = e.CreateObject("Main Camera");
    go->tag = "MainCamera";
    go->transform.localPosition = {0, 0, -10};
    auto* camera = go->AddComponent<platform::Camera>();
    // This is half the visible height: 5 gives the 10 units that kBackdropSize fills from top to
    // bottom.
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.05f, 0.05f, 0.08f, 1};
}

platform::SpriteRenderer* MakeSprite(platform::Engine& e, GameObject* parent,
                                     const std::string& name, const std::string& sprite,
                                     Vec2 position, Vec2 size, int order) {
    GameObject* go = e.CreateObject(name, parent);
    go->transform.localPosition = {position.x, position.y, 0};
    auto* renderer = go->AddComponent<platform::SpriteRenderer>();
    renderer->sprite = platform::Resources::LoadSprite(sprite);
    renderer->drawSize = size;
    renderer->sortingOrder = order;
    return renderer;
}

GameObject* MakeShot(platform::Engine& e, CutSceneBase& cs, const std::string& backdrop,
                     int order) {
    // Taken before the push, so the number in the name equals the shot's place in sceneArr: the
    // first call makes Shot_0, the only one left active.
    int index = static_cast<int>(cs.sceneArr.size());
    GameObject* shot = e.CreateObject("Shot_" + std::to_string(index), cs.gameObject);
    MakeSprite(e, shot, "Backdrop", backdrop, {0, 0}, kBackdropSize, order);
    shot->SetActive(index == 0);
    cs.sceneArr.push_back(shot);
    return shot;
}

// The captions sit in the letterbox bars that frame every cutscene, outlined so that what shows
// through a bar (the road's dashes in the last shot) never crosses their letters.
void MakeCaptions(platform::Engine& e, CutSceneBase& cs, bool continueShown) {
    GameObject* canvas = ui::MakeCanvas(e, "CutsceneCanvas", 10);
    // Read once while the scene is being built; the bars get their colour at creation.
    const Color bar = Accessibility::Options().captionBand ? kSolidBar : kBar;
    for (float y : {kBarY, -kBarY})
        ui::MakeImage(e, canvas, y > 0 ? "TopBar" : "BottomBar", {0, y}, kBarSize, bar)
            ->raycastTarget = false;
    cs.topTxt = MakeCaption(e, canvas, "TopText", kBarY, kCaption);
    cs.bottomTxt = MakeCaption(e, canvas, "BottomText", -kBarY, kCaption);
    // Shares the top caption's place, so the two would print over each other if both were active.
    cs.loseTxt = MakeCaption(e, canvas, "LoseText", kBarY, kFailure);
    platform::Button* next =
        ui::MakeButton(e, canvas, "Continue", {800, -455}, {220, 140}, Color::White());
    next->GetComponent<platform::Image>()->sprite =
        platform::Resources::LoadSprite("Cutscenes/Common/Continue");
    // The listener keeps a reference to the controller, which must therefore live as long as the
    // button.
    next->onClick.AddListener([&cs] { cs.PressContinue(); });
    cs.btnContinue = next->gameObject;
    cs.btnContinue->SetActive(continueShown);
    // Created last so that it covers the captions and the button, and starts fully transparent. It
    // spans the whole canvas, so it must not take clicks meant for what lies beneath.
    cs.blackScreen = ui::MakeImage(e, canvas, "BlackScreen", {0, 0}, {1920, 1080}, Color::Clear());
    cs.blackScreen->raycastTarget = false;
}

GameObject* MakeStoryHero(platform::Engine& e, GameObject* shot, const std::string& name, Vec2 feet,
                          float height, bool pistol) {
    GameObject* hero = e.Instantiate(HeroFigureTemplate(), {feet.x, feet.y, 0}, shot);
    hero->name = name;
    hero->tag = "Untagged";  // the battle's hero is the one tagged "Player"
    // Uniform scale from the wanted height: 4.1 units would give 4.1 / 2.05 = 2.
    const float scale = height / kHeroHeight;
    hero->transform.localScale = {scale, scale, 1};
    if (auto* group = hero->GetComponent<platform::SortingGroup>()) {
        group->sortingLayerName = "Default";
        group->sortingOrder = kHeroOrder;
    }
    if (auto* pc = hero->GetComponent<PlayerController>()) {
        pc->Change_Skin();
        // Set after dressing, so that the gun is the last sprite written here.
        if (pistol) PlayerSkin::SetSprite(pc->pistol, "Player/Weapon/Pistol");
    }
    return hero;
}

void MakeHero(platform::Engine& e, GameObject* shot, CutSceneHero& cs, Vec2 position) {
    // The shot gives a centre, not the feet: {-3.5, -1.6} puts the feet at {-3.45, -3.3}.
    GameObject* hero = MakeStoryHero(e, shot, "Player", position + kRunInFeet, kRunInHeight);
    cs.playerAnim = hero->GetComponent<platform::Animator>();
    if (auto* figure = hero->GetComponent<PlayerAnimator>()) cs.legAnim = figure->legsAnimator;
}

GameObject* MakeChoices(platform::Engine& e, GameObject* shot) {
    GameObject* canvas = ui::MakeCanvas(e, "Choices", 5);
    // Tied to the shot so that the buttons can be seen and pressed only while it is active.
    canvas->transform.SetParent(&shot->transform, false);
    return canvas;
}

// A button covers -310 to 90 vertically, which leaves 60 pixels above the bottom bar's edge at
// -370.
platform::Button* MakeChoice(platform::Engine& e, GameObject* choices, const std::string& name,
                             const std::string& sprite, float x) {
    platform::Button* button =
        ui::MakeButton(e, choices, name, {x, -110}, {400, 400}, Color::White());
    button->GetComponent<platform::Image>()->sprite = platform::Resources::LoadSprite(sprite);
    return button;
}

}  // namespace content::cutscene
