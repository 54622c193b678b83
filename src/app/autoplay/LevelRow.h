#pragma once
#include <vector>

class GameManager;

// What the player has at a moment: money, the kind IDs he wears, the upgrade levels, the day.
struct Holdings {
    int money = 0;
    int headID = 0;
    int bodyID = 0;
    int weaponID = 0;
    std::vector<int> upgrades;
    int day = 0;
    static Holdings Of(const GameManager& gm);
    // The same, into this one (no allocation once the upgrades have their room).
    void Take(const GameManager& gm);
};

// One level the bot played, as the campaign report lists it. Stages and levels count from 1, as
// the battle's progress label shows them.
struct LevelRow {
    int stage = 0;
    int level = 0;
    int attempt = 0;  // 1 the first time this level is played, 2 after one loss, ...
    bool won = false;
    double gameSeconds = 0;
    long frames = 0;
    float heroHp = 0;  // left at the level's last frame
    float heroMaxHp = 0;
    int heroPower = 0;  // the hero's punch
    float enemyHp = 0;  // the hit points of every enemy the level listed, summed
    int kills = 0;      // regular enemies killed (a boss is not counted)
    int moneyBefore = 0;
    Holdings after;  // at the level's last frame
};
