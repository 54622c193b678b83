#pragma once
#include <vector>

#include "platform/Ref.h"

class BattleEnemy;

// The battle's live state, made with its level and gone with it: whether the fight is on, where
// the camera and the nearest enemy are, and the enemies in the fight. The first three are kept
// fields of the game state's table while the level lives.
class BattleState {
public:
    bool isGameplayStart{};
    float camPosX{};
    float enPos{};
    std::vector<platform::Ref<BattleEnemy>> enemyArr;  // an enemy leaves it when it goes

    BattleState() = default;
    BattleState(const BattleState&) = delete;
    BattleState& operator=(const BattleState&) = delete;
    ~BattleState();

    // Points the table's fields at this state, and lets them go.
    void AttachFields();
    void DetachFields();

    void GameplayStart();
    void GameplayStop();
};
