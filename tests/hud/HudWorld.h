#pragma once
#include <gtest/gtest.h>

#include <string>

#include "audio/SoundManager.h"
#include "battle/Battle.h"
#include "battle/LevelManager.h"
#include "content/BattleHud.h"
#include "content/BattleScene.h"
#include "content/LoaderScene.h"
#include "content/SoundClips.h"
#include "core/GameManager.h"
#include "fighters/CatController.h"
#include "fighters/PlayerController.h"
#include "hud/BtnAttack.h"
#include "hud/PauseScreen.h"
#include "hud/SpeedBtn.h"
#include "hud/UIManager.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PointerRouter.h"
#include "platform/SceneQuery.h"
#include "platform/Widget.h"
#include "support/BattleWorld.h"

namespace hud_test {

constexpr float kFrame = 1.0f / 60.0f;

// The battle HUD as the battle scene builds it, with the game state, a sound manager with its
// clips, and a level manager, hero and cat that stand by on an inactive object: they are plain
// records the HUD reaches, so only the HUD's own behaviour runs in the frames.
struct HudWorld : testing_support::BattleWorld {
    SoundManager* sm = nullptr;
    PlayerController* player = nullptr;
    CatController* cat = nullptr;
    content::BattleHud hud;

    HudWorld() : BattleWorld(false) {
        BuildSound();
        platform::GameObject* bench = engine.CreateObject("Bench");
        bench->SetActive(false);
        AddLevelManager(bench);
        player = engine.CreateObject("Player", bench)->AddComponent<PlayerController>();
        cat = engine.CreateObject("Cat", bench)->AddComponent<CatController>();
        hud = content::BuildBattleHud(engine);
        lm->GM = gm;
        lm->player = player;
        lm->cat = cat;
        lm->uiManager = hud.uiManager;
        hud.uiManager->pauseScreen = hud.pauseScreen;
        content::ListenToTheHud(hud, *player, *cat);
        lm->isPauseAvaliable = true;  // the run-in is over
        engine.RegisterScene("Home", [](platform::Engine&) {});
        Frames(1);
        Battle::LM = lm;
    }

    // Unlocks every attack, as a game far into the story has them.
    void UnlockAll() {
        gm->isPistol = gm->isCat = gm->isMachinegun = gm->isGrenade = gm->isFlame = 1;
    }
    // What the level manager's start does for the HUD.
    void Begin() { hud.uiManager->Init(); }

    platform::GameObject* At(const std::string& path) {
        platform::GameObject* found = SceneQuery::Resolve(engine, path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // A tap as the QA driver queues it, straight onto the object.
    void Tap(const std::string& path) {
        engine.pointer->Tap(At(path));
        Frames(1);
    }
    // A real press at the middle of the object's widget: whatever is drawn on top takes it.
    void Press(const std::string& path) {
        platform::Vec2 centre = At(path)->GetComponent<platform::Widget>()->CanvasRect().center;
        platform::Vec2 screen = platform::Canvas::CanvasToScreen(centre, engine.input->screenSize);
        engine.input->PointerDown(screen);
        Frames(1);
        engine.input->PointerUp(screen);
        Frames(1);
    }
    void Key(const std::string& key) {
        engine.input->PressKey(key);
        Frames(1);
    }

    BtnAttack* Button(int index) {
        BtnAttack* all[] = {hud.btnLeg,        hud.btnPistol,  hud.btnPaws,
                            hud.btnMachinegun, hud.btnGrenade, hud.btnFlame};
        return all[index];
    }
    SpeedBtn* Speed() { return hud.uiManager->speedBtn; }
    float TimeScale() const { return engine.time.timeScale; }
    double GameTime() const { return engine.time.time; }
    bool Shown(const std::string& path) { return At(path)->ActiveInHierarchy(); }
    // Whether a general channel is playing the clip of the slot.
    bool SoundPlaying(int slot) const {
        for (platform::AudioSource* c :
             {sm->channel_1, sm->channel_2, sm->channel_3, sm->channel_4, sm->channel_5})
            if (c->IsPlaying() && c->Clip() == sm->audioArr[slot]) return true;
        return false;
    }

private:
    void BuildSound() { sm = content::BuildSoundManager(engine); }
};

}  // namespace hud_test
