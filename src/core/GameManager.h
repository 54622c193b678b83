#pragma once
#include <string>
#include <vector>

#include "core/GameSettings.h"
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

    // Links (not stored). Handles: each reads null once its object is gone (the level manager when
    // its battle ends). Game code reaches the battle through Battle:: rather than LM.
    platform::Ref<LevelManager> LM;
    platform::Ref<SoundManager> SM;
    platform::Ref<GameCanvas> gameCanvas;
    platform::Ref<ObjectPooler> pool;
    // The program's settings, as the loader was built with them (not stored).
    GameSettings settings;

    // The game state. Values, resets, ranges and save steps are in GameStateFields' table; the
    // constructor gives every field its reset value. A new field goes into the table too.

    // Transition and settings.
    std::string sceenName;
    bool isMusicChenged{};
    std::string language;
    float soundVolume{};
    float musVolume{};
    std::string saveLabel;
    bool isMobile{};

    // Shared flags of the crafting screen and of battle.
    std::string localstate;
    bool isTouch{};
    bool isGameplayStart{};
    float camPosX{};
    float enPos{};
    std::vector<EnemyBase*> enemyArr;

    // Progress, money and equipment.
    int curStage{};
    int curLevel{};
    int maxLevel{};
    int headID{};
    int bodyID{};
    int weaponID{};
    std::vector<int> headArr;
    std::vector<int> bodyArr;
    std::vector<int> weaponArr;
    int green{};
    std::vector<int> upgrade;

    // Safe, story and home.
    std::vector<int> pass;
    int isCase{};
    int numCase{};
    int isPassword{};
    int isCat{};
    int isPistol{};
    int isFlame{};
    int isMachinegun{};
    int isGrenade{};
    int isFinal{};
    int day{};
    int isCoffeeMachine{};
    bool isCoffee{};
    float coffeeCurTime{};
    float coffeeMaxTime{};
    bool isFromBattle{};
    int adsCount{};

    // Economy table.
    std::vector<int> typeArr;

    GameManager();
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
    bool saveAgain_ = false;  // a save was asked for while one ran
};
