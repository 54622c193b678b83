// Start-up steps and scene transitions of the game state record.
#include "audio/SoundManager.h"
#include "core/GameCanvas.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/Services.h"

void GameManager::Start() {
    saveLabel = kSaveLabel;
    auto& device = GetEngine().services->device;
    device.SetTargetFrameRate(60);
    isMobile = device.IsMobile();
    isGameplayStart = false;
    const std::string& lang = device.Language();
    language = (lang == "ru" || lang == "uk" || lang == "be") ? "RU" : "EN";
}

void GameManager::Preloader_1() { Init_vars(); }

void GameManager::Preloader_2() { Init_Data(); }

void GameManager::Preloader_3() {
    SM = SoundManager::instance;
    if (!SM) return;
    SM->InitSoundVolume(soundVolume);
    SM->InitMusicVolume(musVolume);
}

// The value animations need no setting up; the step stays as a point in time.
void GameManager::Preloader_4() {}

void GameManager::Preloader_5() {}

void GameManager::TransitionToScene(const std::string& txt, float time, bool isMusicChange) {
    sceenName = txt;
    isMusicChenged = isMusicChange;
    if (SM) {
        SM->StopAllSounds();
        if (isMusicChange) SM->Init_FadeOut();
    }
    if (gameCanvas) gameCanvas->Back_Emergence(time);
    Invoke("LoadScene", [this] { LoadScene(); }, time);
    Invoke("SceneComplete", [this] { SceneComplete(); }, time);
}

void GameManager::LoadScene() { GetEngine().LoadScene(sceenName); }

void GameManager::SceneComplete() {
    if (!isMusicChenged || !SM) return;
    if (sceenName == "Battle") {
        SM->PlayMusic(1, true);
    } else if (sceenName == "Map") {
        // The old music has faded out; the map has none.
    } else if (sceenName == "Home") {
        SM->PlayMusic(0, true);
    } else if (sceenName == "Cutscene_2" || sceenName == "Cutscene_3" ||
               sceenName == "Cutscene_4") {
        SM->PlayMusic(28, false);
    } else {
        SM->PlayMusic(50, true);
    }
}
