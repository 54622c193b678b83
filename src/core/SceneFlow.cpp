/*
 * Takes the game from start-up through the loader's steps and from scene to scene.
 * TransitionToScene keeps the scene's name and the music choice in members, and its two delayed
 * calls read them back when they run, so a later transition changes what a pending call sees.
 * Sound is skipped until Preloader_3 has fetched the sound manager. While the component lives, the
 * game state's table reads and sets the same two members through the attached pointers.
 */
#include "core/SceneFlow.h"

#include "audio/SoundManager.h"
#include "core/GameCanvas.h"
#include "core/GameManager.h"
#include "core/GameStateFields.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/Singleton.h"

SceneFlow* SceneFlow::instance = nullptr;

// Only the one that stays keeps the table's fields.
void SceneFlow::Awake() {
    if (!platform::ClaimPersistentInstance(instance, this)) return;
    GameStateFields::Attach("sceenName", &sceenName);
    GameStateFields::Attach("isMusicChenged", &isMusicChenged);
}

void SceneFlow::OnDestroy() {
    LetFieldsGo();
    platform::ReleasePersistentInstance(instance, this);
}

// Also on destruction, for an engine torn down without destroying its objects first.
SceneFlow::~SceneFlow() {
    LetFieldsGo();
}

void SceneFlow::LetFieldsGo() {
    // May run twice for one object, from OnDestroy and from the destructor, and also for a
    // duplicate that never attached. Detach ignores a slot that is not the attached one.
    GameStateFields::Detach("sceenName", &sceenName);
    GameStateFields::Detach("isMusicChenged", &isMusicChenged);
}

void SceneFlow::Start() {
    GameManager* record = GameManager::instance;
    if (!record) return;
    record->saveLabel = GameManager::kSaveLabel;
    auto& device = GetEngine().services->device;
    device.SetTargetFrameRate(60);
    record->isMobile = device.IsMobile();
    const std::string& lang = device.Language();
    record->language = (lang == "ru" || lang == "uk" || lang == "be") ? "RU" : "EN";
}

void SceneFlow::Preloader_1() {
    if (GameManager* record = GameManager::instance) record->Init_vars();
}

void SceneFlow::Preloader_2() {
    if (GameManager* record = GameManager::instance) record->Init_Data();
}

void SceneFlow::Preloader_3() {
    SM = SoundManager::instance;
    GameManager* record = GameManager::instance;
    if (!SM || !record) return;
    SM->InitSoundVolume(record->soundVolume);
    SM->InitMusicVolume(record->musVolume);
}

// The value animations need no setting up; the step stays as a point in time.
void SceneFlow::Preloader_4() {}

void SceneFlow::Preloader_5() {}

void SceneFlow::TransitionToScene(const std::string& txt, float time, bool isMusicChange) {
    sceenName = txt;
    isMusicChenged = isMusicChange;
    if (SM) {
        // Sounds stop on each transition, but music fades out only when it is to change.
        SM->StopAllSounds();
        if (isMusicChange) SM->Init_FadeOut();
    }
    if (gameCanvas) gameCanvas->Back_Emergence(time);
    Invoke(
        "LoadScene", [this] { LoadScene(); }, time);
    // Due at the same moment as the load. SceneComplete goes by the stored name and not by the
    // loaded scene, so it does not need the load to have finished.
    Invoke(
        "SceneComplete", [this] { SceneComplete(); }, time);
}

void SceneFlow::LoadScene() {
    GetEngine().LoadScene(sceenName);
}

void SceneFlow::SceneComplete() {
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
        // Scenes not named above end up here: a transition to "Intro" with a music change plays
        // number 50.
        SM->PlayMusic(50, true);
    }
}
