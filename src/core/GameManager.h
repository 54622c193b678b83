#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

// The saved record of the game and its keeper: progress, money, equipment, the safe, the story,
// the home and the settings a player sets, with the reset, the save and the load. Components read
// and write its fields through `instance`. The scene flow (core/SceneFlow.h) and the running
// battle (battle/Battle.h) keep their own state.
class GameManager : public platform::Component {
public:
    static GameManager* instance;
    static constexpr const char* kSaveLabel = "SAO3_14";
    static constexpr int kGridSize = 20;
    static constexpr int kUpgradeCount = 10;

    // The game state. Values, resets, ranges and save steps are in GameStateFields' table; the
    // constructor gives every field its reset value. A new field goes into the table too.

    // Settings.
    std::string language;
    float soundVolume{};
    float musVolume{};
    std::string saveLabel;
    bool isMobile{};

    // Shared flags of the crafting screen.
    std::string localstate;
    bool isTouch{};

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
    void OnDestroy() override;

    void Init_vars();
    void Reset_vars();
    void Init_Data();
    void LoadData();
    void SaveData();
    void Reset_Data();

    // Economy: the growth rule behind every price and stat, and the level and kind of found items.
    static int GetInt(int start, int level, float percent);
    static int GetPrice(int id, int level);
    static int GetValue(int id, int level);
    int GetBoxId(const std::string& type) const;
    int DrawItemKind() const;

private:
    platform::Routine SaveRoutine();
    platform::Routine LoadRoutine();
    void BringLoadedValuesIntoRange();
    bool saveAgain_ = false;  // a save was asked for while one ran
};
