#pragma once
#include <string>

#include "core/GameSettings.h"
#include "platform/Component.h"

class SoundManager;
class GameCanvas;

// The flow of scenes: the start-up of the program, the loader's steps and the fades from one
// scene to the next with their music. It lives beside the saved record, on its object, across
// scene loads; the record's fields it sets at start-up stay the record's.
class SceneFlow : public platform::Component {
public:
    static SceneFlow* instance;

    // The fade canvas (not stored).
    platform::Ref<GameCanvas> gameCanvas;
    // The program's settings, as the loader was built with them (not stored).
    GameSettings settings;

    // The scene asked for by the last transition. A kept field of the game state's table.
    std::string sceenName;

    ~SceneFlow() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Start-up steps and scene changes.
    void Preloader_1();
    void Preloader_2();
    void Preloader_3();
    void Preloader_4();
    void Preloader_5();
    void TransitionToScene(const std::string& txt, float time, bool isMusicChange);
    void LoadScene();
    void SceneComplete();

private:
    void LetFieldsGo();
    platform::Ref<SoundManager> SM;  // from the loader's third step
    bool isMusicChenged{};           // whether the last transition changes the music (kept field)
};
