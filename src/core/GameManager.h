#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

class LevelManager;
class SoundManager;
class GameCanvas;
class ObjectPooler;
class EnemyBase;

// The one record of the whole game state and the keeper of the saved game. Every other component
// reads and writes its public fields through `instance`.
class GameManager : public platform::Component {
public:
    static GameManager* instance;
    static constexpr const char* kSaveLabel = "SAO3_14";
    static constexpr int kGridSize = 20;
    static constexpr int kUpgradeCount = 10;

    // Links (not stored).
    LevelManager* LM = nullptr;
    SoundManager* SM = nullptr;
    GameCanvas* gameCanvas = nullptr;
    ObjectPooler* pool = nullptr;

    // Transition and settings.
    std::string sceenName;
    bool isMusicChenged = false;
    std::string language = "EN";
    float soundVolume = 0.5f;
    float musVolume = 0.5f;
    std::string saveLabel = kSaveLabel;
    bool isMobile = false;

    // Shared flags of the crafting screen and of battle.
    std::string localstate;
    bool isTouch = false;
    bool isGameplayStart = false;
    float camPosX = 0;
    float enPos = 0;
    std::vector<EnemyBase*> enemyArr;

    // Progress, money and equipment.
    int curStage = 0;
    int curLevel = 0;
    int maxLevel = 0;
    int headID = 1;
    int bodyID = 1;
    int weaponID = 1;
    std::vector<int> headArr = std::vector<int>(kGridSize, 0);
    std::vector<int> bodyArr = std::vector<int>(kGridSize, 0);
    std::vector<int> weaponArr = std::vector<int>(kGridSize, 0);
    int green = 0;
    std::vector<int> upgrade = {0, 0, 0, 0, 0, 0, 0, 4, 6, 8};

    // Safe, story and home.
    std::vector<int> pass = std::vector<int>(3, 0);
    int isCase = 0;
    int numCase = 0;
    int isPassword = 0;
    int isCat = 0;
    int isPistol = 0;
    int isFlame = 0;
    int isMachinegun = 0;
    int isGrenade = 0;
    int isFinal = 0;
    int day = 1;
    int isCoffeeMachine = 0;
    bool isCoffee = false;
    float coffeeCurTime = 0;
    float coffeeMaxTime = 60;
    bool isFromBattle = false;
    int adsCount = 0;

    // Economy table.
    std::vector<int> typeArr = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init_vars();
    void Reset_vars();
    void Init_Data();
    void LoadData();
    void SaveData();
    void Reset_Data();
    void GameplayStart();
    void GameplayStop();

    // Economy: the growth rule behind every price and stat, and the level and kind of found items.
    static int GetInt(int start, int level, float percent);
    static int GetPrice(int id, int level);
    static int GetValue(int id, int level);
    int GetBoxId(const std::string& type) const;
    int DrawItemKind() const;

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
    platform::Routine SaveRoutine();
    platform::Routine LoadRoutine();
    void BringLoadedValuesIntoRange();
};
