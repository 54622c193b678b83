#pragma once
#include <string>

#include "content/CutsceneClips.h"
#include "cutscenes/CutSceneBase.h"
#include "cutscenes/CutSceneHero.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"

// The pieces every cutscene scene is made of. World positions are in units of the cutscene
// camera, which shows 10 units from top to bottom; UI is in canvas reference pixels.
namespace content::cutscene {

// Wide enough to fill a 2:1 screen.
constexpr platform::Vec2 kBackdropSize{20, 10};
constexpr float kHeroHeight = 2.05f;  // the hero's figure at scale 1, feet to hair
constexpr int kHeroOrder = 5;         // in front of the shot's backdrop
// The running-in hero: from the centre the shot gives to his feet, and his height.
constexpr platform::Vec2 kRunInFeet{0.05f, -1.7f};
constexpr float kRunInHeight = 3.3f;

void MakeCamera(platform::Engine& e);

// The controller's object "CutScene", which also carries the main animation player.
template <class T>
T* MakeController(platform::Engine& e, clips::Clips clips) {
    platform::GameObject* root = e.CreateObject("CutScene");
    auto* animator = root->AddComponent<platform::Animator>();
    animator->controller = std::move(clips);
    T* controller = root->AddComponent<T>();
    controller->animator = animator;
    return controller;
}

platform::SpriteRenderer* MakeSprite(platform::Engine& e, platform::GameObject* parent,
                                     const std::string& name, const std::string& sprite,
                                     platform::Vec2 position, platform::Vec2 size, int order);

// Shot "Shot_<n>" with its backdrop, added to the controller's shots; only shot 0 starts shown.
platform::GameObject* MakeShot(platform::Engine& e, CutSceneBase& cs, const std::string& backdrop,
                               int order = 0);

// The captions, the continue button and, over everything, the black screen.
void MakeCaptions(platform::Engine& e, CutSceneBase& cs, bool continueShown);

// The hero of home and battle standing in a shot, his feet at `feet` and `height` units tall,
// dressed as the game state has him; with `pistol` the gun is in his far hand.
platform::GameObject* MakeStoryHero(platform::Engine& e, platform::GameObject* shot,
                                    const std::string& name, platform::Vec2 feet, float height,
                                    bool pistol = false);

// The hero "Player" with his stepping legs "Legs", standing in the shot.
void MakeHero(platform::Engine& e, platform::GameObject* shot, CutSceneHero& cs,
              platform::Vec2 position);

// A canvas of choice buttons over the shot; the buttons are added with MakeChoice.
platform::GameObject* MakeChoices(platform::Engine& e, platform::GameObject* shot);
platform::Button* MakeChoice(platform::Engine& e, platform::GameObject* choices,
                             const std::string& name, const std::string& sprite, float x);

}  // namespace content::cutscene
