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

// The hero "Player" with his stepping legs "Legs", standing in the shot.
void MakeHero(platform::Engine& e, platform::GameObject* shot, CutSceneHero& cs,
              platform::Vec2 position);

// A canvas of choice buttons over the shot; the buttons are added with MakeChoice.
platform::GameObject* MakeChoices(platform::Engine& e, platform::GameObject* shot);
platform::Button* MakeChoice(platform::Engine& e, platform::GameObject* choices,
                             const std::string& name, const std::string& sprite, float x);

}  // namespace content::cutscene
