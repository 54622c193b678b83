#pragma once
#include <array>
#include <string>
#include <vector>

#include "battle/BattleFighter.h"
#include "battle/BattleState.h"
#include "battle/LevelView.h"
#include "effects/NumberRows.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ParticleEffect.h"
#include "platform/Template.h"

class GameManager;
class CameraController;
class BackGround;
class MyDataBase;

// The controller of the battle scene: builds the level from its table row, spawns the enemies,
// updates them every frame, notices the won level and leaves for the next scene. It keeps the
// battle's live state for as long as it lives.
class LevelManager : public platform::Component {
public:
    GameManager* GM = nullptr;
    platform::Ref<LevelView> uiManager;
    platform::Ref<BattleFighter> player;
    platform::Ref<BattleFighter> cat;
    platform::Ref<CameraController> cameraController;
    platform::Ref<BackGround> backGround;
    platform::Ref<platform::ParticleEffect> grenadeFx;
    std::vector<platform::Template> enemyTemplates;  // 28 entries, 7 per location
    platform::Template numDamagTemplate;
    platform::Template numCritTemplate;
    platform::Template boxTemplate;
    platform::Template caseTemplate;

    std::string state = "Start";
    int level_id = 0;
    int deltaID = 0;
    bool isBoss = false;
    bool isPauseAvaliable = false;
    bool isSpeedAvailable = true;
    bool isMovie = false;
    int curKill = 0;
    int totalKill = 0;
    float posX = 15;
    int curLine = 0;
    BattleState live;

    void Awake() override;  // no game state: back to the loader
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Pause();
    void DelayExitToHome(float t);
    void ExitToHome();
    void DelayNextLevel(float t);
    void NextLevel();
    void ShowLevelComplete();
    void SendStatistic();
    void KillEnemy(platform::Vec3 position, float ground, const std::string& lay);
    void CreateBox(platform::Vec3 position, float ground, const std::string& lay, int type);
    void NumDamag(platform::Vec3 position, float ground, const std::string& lay, int num,
                  bool isRight);
    void NumCrit(platform::Vec3 position, float ground, const std::string& lay, int num,
                 bool isRight);
    void GrenadeEffect(platform::Vec3 position);
    void GenerationLevel();
    void InitWave();
    void InitBoss();
    // The level's state and kill count, for the QA driver's inspect.
    std::string Describe() const override;

private:
    platform::Routine RunOut();
    platform::Routine CreateWave();
    void WinLevel();
    void ThrowNumber(const platform::Template& recipe, platform::Vec3 position, float ground,
                     const std::string& lay, int num, bool isRight);
    bool ready_ = false;  // the game state existed when the scene was made
    int TakeNumberRow(platform::GameObject* number, float life);
    NumberRows numberRows_;
    std::array<platform::Ref<platform::GameObject>, NumberRows::kRows> numbersOnRows_;
    int curLocation = 0;
    std::vector<int> levelArr;
    int curEn = 0;
    int maxEn = 0;
    float groupCount = 0;
    int minGroup = 0;
    int maxGroup = 0;
    float curWave = 0;
    float countOfWaves = 1;
};
