#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/CraftScreen.h"
#include "content/HeroTemplate.h"
#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "crafting/Cell.h"
#include "crafting/ItemDialod.h"
#include "crafting/ScreenCraft.h"
#include "enemies/SoundLog.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PointerRouter.h"
#include "platform/Random.h"
#include "platform/SortingGroup.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

// A stand-in for the home room, cut down to what the crafting screen touches: the game state and
// the sound manager, the home camera (half height 5 at the origin), a canvas, the hero figure in
// front on "Layer_5" and the crafting screen as the home builder makes it. The pointer goes through
// the engine's input and routing, as a player's finger does.
namespace craft_test {

constexpr float kFrame = 1.0f / 60.0f;

struct CraftScene {
    platform::Engine engine;
    GameManager* gm = nullptr;
    enemy_test::SoundLog* sounds = nullptr;
    platform::Camera* camera = nullptr;
    PlayerController* hero = nullptr;
    ScreenCraft* screen = nullptr;
    platform::Button* close = nullptr;

    CraftScene() {
        platform::Log::SetEcho(false);
        platform::Random::Seed(5);
        platform::SortingLayers::Set({"Default", "Layer_3", "Layer_4", "Layer_5"});
        platform::GameObject* record = engine.CreateObject("GameManager");
        gm = record->AddComponent<GameManager>();
        record->AddComponent<SceneFlow>();
        gm->Init_vars();
        sounds = enemy_test::SoundLog::Build(engine);
        platform::GameObject* cam = engine.CreateObject("MainCamera");
        cam->tag = "MainCamera";
        cam->transform.localPosition = {0, 0, -10};
        camera = cam->AddComponent<platform::Camera>();
        camera->aspect = 16.0f / 9.0f;
    }
    ~CraftScene() {
        platform::SortingLayers::Set({});
        platform::Log::SetEcho(true);
    }

    // The room as the home scene starts: the grids come from the game state as the test left it.
    void Begin() {
        platform::GameObject* canvas = engine.CreateObject("HomeCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::GameObject* figure =
            engine.Instantiate(content::HeroFigureTemplate(), {-4.5f, -2.2f, 0});
        hero = figure->GetComponent<PlayerController>();
        if (auto* group = figure->GetComponent<platform::SortingGroup>())
            group->sortingLayerName = "Layer_5";
        content::CraftScreenParts parts = content::BuildCraftScreen(engine, canvas);
        screen = parts.screen;
        close = parts.close;
        screen->player = hero;
        screen->Init();
        Frames(1);
    }
    // The room with a head grid and head ID, the screen open on the head page.
    void OpenHead(std::vector<int> codes, int headID) {
        codes.resize(ScreenCraft::kCells, 0);
        gm->headArr = codes;
        gm->headID = headID;
        Begin();
        Open("head");
    }
    // Opens a page and waits for the panel's pop to end, so places stand still.
    void Open(const std::string& page = "head") {
        screen->Open(page);
        Seconds(0.35f);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }

    // World position of place i, and the screen point over a world point.
    platform::Vec3 PlaceWorld(int i) const {
        return screen->grid->transform.TransformPoint(screen->cellPositionsArr[i]);
    }
    platform::Vec2 Screen(platform::Vec3 world) const { return camera->WorldToScreen(world.xy()); }
    // A point offset from place i by (dx, dy) local units of the grid.
    platform::Vec3 NearPlace(int i, float dx, float dy) const {
        platform::Vec3 local = screen->cellPositionsArr[i] + platform::Vec3{dx, dy, 0};
        return screen->grid->transform.TransformPoint(local);
    }

    // A finger on `from`, moved over `steps` frames and lifted on `to`.
    void Drag(platform::Vec3 from, platform::Vec3 to, int steps = 8) {
        platform::Input& input = *engine.input;
        input.PointerDown(Screen(from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            input.PointerMove(Screen(from + (to - from) * t));
            Frames(1);
        }
        input.PointerUp(Screen(to));
        Frames(1);
    }
    void DragCell(int from, platform::Vec3 to) { Drag(PlaceWorld(from), to); }
    // Press and lift in one frame.
    void Tap(platform::Vec3 at) {
        engine.input->PointerDown(Screen(at));
        engine.input->PointerUp(Screen(at));
        Frames(1);
    }
    void TapPlace(int i) { Tap(PlaceWorld(i)); }

    std::vector<int>& Working(const std::string& kind) {
        return kind == "head"   ? screen->id_headArr
               : kind == "body" ? screen->id_bodyArr
                                : screen->id_weaponArr;
    }
    Cell* CellAt(const std::string& kind, int i) {
        auto& table = kind == "head"   ? screen->headArr
                      : kind == "body" ? screen->bodyArr
                                       : screen->weaponArr;
        return table[i].Get();
    }
    std::string CellSprite(const std::string& kind, int i) {
        Cell* cell = CellAt(kind, i);
        auto* sprite = cell ? cell->GetComponent<platform::SpriteRenderer>() : nullptr;
        return sprite && sprite->sprite ? sprite->sprite->path : "";
    }
    ItemDialod* Dialog() const { return screen->ItemDialod_.Get(); }
    bool DialogShown() const { return Dialog()->gameObject->ActiveSelf(); }
    std::string DialogText(platform::Ref<platform::Text> ItemDialod::*field) const {
        return (Dialog()->*field)->text;
    }
    std::string HeroClip() const {
        return hero->GetComponent<PlayerAnimator>()->animator->CurrentState();
    }
    bool Shown(const platform::Ref<platform::GameObject>& marker) const {
        return marker.Get() && marker->ActiveSelf();
    }
};

// Grids written into the game state before Begin: codes from the front, the rest empty.
inline std::vector<int> Grid(std::vector<int> codes) {
    codes.resize(ScreenCraft::kCells, 0);
    return codes;
}

}  // namespace craft_test
