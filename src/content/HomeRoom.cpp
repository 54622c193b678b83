/*
 * Places the world objects of the home scene and hands SceneHome the ones it works with: the
 * coffee machine, the hero and the cat's touch box. BuildHomeRoom sets the sorting layers and the
 * camera first, then makes the sprites, the hero and the cat. The cat's two clips are put together
 * in code from sprite and scale tracks. The hero must exist before the home screens are built,
 * because the craft screen takes its PlayerController from home.player.
 */
#include "content/HomeRoom.h"

#include "content/CutsceneBuild.h"
#include "content/HeroTemplate.h"
#include "home/CatHome.h"
#include "platform/Animator.h"
#include "platform/Resources.h"
#include "platform/SortingLayers.h"
#include "platform/TouchArea.h"

using platform::AnimationState;
using platform::AnimationTrack;
using platform::GameObject;
using platform::TrackProperty;
using platform::Vec3;

namespace content {
namespace {

constexpr Vec3 kHeroAt{-3.4f, -2.2f, 0};
constexpr float kHeroScale = 1.35f;
constexpr platform::Vec2 kCatAt{1.2f, -3.4f};
// Used for both the sprite and the touch area, so the part that reacts to a touch matches the
// picture.
constexpr platform::Vec2 kCatSize{2.4f, 1.4f};
constexpr platform::Vec2 kMachineAt{6.3f, -1.2f};
constexpr float kBreath = 2.4f;  // one slow breath of the sleeping cat
constexpr float kEat = 2.5f;

// One sprite key at time 0 is enough: the picture is set at the start and stays for the whole
// clip.
AnimationTrack Look(const char* sprite) {
    return {"", TrackProperty::Sprite, {{0, {}, platform::Resources::LoadSprite(sprite)}}};
}

// Turns pairs of time and height into scale keys; x and z stay 1, so the cat stretches only
// vertically.
AnimationTrack Scale(std::vector<std::pair<float, float>> keys) {
    AnimationTrack track{"", TrackProperty::Scale, {}};
    for (auto [time, y] : keys) track.keys.push_back({time, {1, y, 1}, nullptr});
    return track;
}

std::shared_ptr<platform::AnimatorController> CatClips() {
    auto clips = std::make_shared<platform::AnimatorController>();
    clips->name = "CatHome";
    // The height goes from 1 to 1.06 at 1.2 s and back to 1 at 2.4 s. The first and last keys are
    // equal, so one breath runs into the next without a jump.
    clips->states.push_back(AnimationState{
        "CatSleep",
        kBreath,
        true,
        {},
        {Look("Home/CatSleep"), Scale({{0, 1}, {kBreath / 2, 1.06f}, {kBreath, 1}})}});
    // Three dips to 0.95, at 0.3, 0.9 and 1.5 s, are the bites. The last key is at 1.8 s, and the
    // StartSleep event comes at 2.5 s, the full length of the clip.
    clips->states.push_back(AnimationState{"CatEat",
                                           kEat,
                                           false,
                                           {{kEat, "StartSleep"}},
                                           {Look("Home/CatEat"), Scale({{0, 1},
                                                                        {0.3f, 0.95f},
                                                                        {0.6f, 1},
                                                                        {0.9f, 0.95f},
                                                                        {1.2f, 1},
                                                                        {1.5f, 0.95f},
                                                                        {1.8f, 1}})}});
    return clips;
}

void BuildCat(platform::Engine& e, SceneHome& home) {
    platform::SpriteRenderer* sprite =
        cutscene::MakeSprite(e, nullptr, "CatHome", "Home/CatSleep", kCatAt, kCatSize, 0);
    sprite->sortingLayerName = "Layer_3";
    GameObject* go = sprite->gameObject;
    auto* animator = go->AddComponent<platform::Animator>();
    animator->controller = CatClips();
    auto* cat = go->AddComponent<CatHome>();
    cat->animator = animator;
    cat->sceneHome = &home;
    auto* area = go->AddComponent<platform::TouchArea>();
    area->size = kCatSize;
    home.catBox = area;
}

}  // namespace

void BuildHomeRoom(platform::Engine& e, SceneHome& home) {
    platform::SortingLayers::Set({"Default", "Background", "Layer_3", "Layer_4", "Layer_5"});
    cutscene::MakeCamera(e);
    cutscene::MakeSprite(e, nullptr, "Room", "Home/Room", {0, 0}, cutscene::kBackdropSize, 0)
        ->sortingLayerName = "Background";
    platform::SpriteRenderer* machine = cutscene::MakeSprite(
        e, nullptr, "CoffeeMachine", "Home/CoffeeMachine", kMachineAt, {1.6f, 2.4f}, 0);
    machine->sortingLayerName = "Layer_3";
    home.coffeeMachine = machine->gameObject;
    home.player = e.Instantiate(HeroFigureTemplate(), kHeroAt);
    home.player->transform.localScale = {kHeroScale, kHeroScale, 1};
    BuildCat(e, home);
}

}  // namespace content
