/*
 * Runs one battle level from entry to exit. Start publishes the level and its live state, readies
 * the fighters, HUD and camera, then builds the level: either a boss or a shuffled list of enemies
 * that a routine spawns one by one. Update drives the enemies and notices when none is left;
 * WinLevel then advances the progress in GameManager and schedules the next scene. The state
 * string moves from "Start" to "Battle" to "Next" and gates the win, so a level is won once.
 */
#include "battle/LevelManager.h"

#include "audio/SoundManager.h"
#include "battle/BackGround.h"
#include "battle/Battle.h"
#include "battle/BattleEnemy.h"
#include "battle/CameraController.h"
#include "battle/LevelData.h"
#include "core/GameCanvas.h"
#include "core/GameManager.h"
#include "core/MyDataBase.h"
#include "core/Saturating.h"
#include "core/SceneEntry.h"
#include "core/SceneFlow.h"
#include "effects/GravityObject.h"
#include "core/AccessOptions.h"
#include "effects/NumPop.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"

using platform::EndOfFrame;
using platform::Random;
using platform::Routine;
using platform::Vec3;
using platform::WaitSeconds;

void LevelManager::Awake() {
    // When this is false Start returns at once, GM stays null and Update does nothing.
    ready_ = RequireGameState(*this);
}

// The battle ends with its level: its live state goes, and the way to it reads null.
void LevelManager::OnDestroy() {
    live.DetachFields();
    // The comparison keeps a level that is destroyed late from clearing a newer level's entry.
    if (Battle::LM == this) Battle::LM = nullptr;
}

// The order matters: LM and the live state come first, so that whatever the later Init calls reach
// through Battle is there. The camera's Init clears isFollow, so it precedes RunOut, which sets
// it. GenerationLevel comes last because a boss needs curLocation and a HUD that is already
// initialised.
void LevelManager::Start() {
    if (!ready_) return;
    GM = GameManager::instance;
    Battle::LM = this;
    live.AttachFields();
    live.camPosX = 0;
    live.enPos = 100;
    live.GameplayStart();
    platform::Time::SetTimeScale(1);
    level_id = battle::LevelId(GM->curStage, GM->curLevel);
    curLocation = battle::LocationOfStage(GM->curStage);
    if (backGround) backGround->Init(curLocation);
    state = "Start";
    if (player) player->Init();
    if (cat) {
        cat->Init();
        cat->gameObject->SetActive(GM->isCat == 1);
    }
    if (SoundManager* sm = SoundManager::instance) sm->InitLevel();
    if (uiManager) uiManager->Init();
    if (cameraController) cameraController->Init();
    StartRoutine("RunOut", RunOut());
    GenerationLevel();
}

// The hero walks in from the left; the fight starts once he is on screen.
Routine LevelManager::RunOut() {
    for (;;) {
        co_await EndOfFrame{};
        // The hero counts as on screen once his x passes -3. Without a player the wait goes on,
        // and the state stays "Start".
        if (player && player->transform().Position().x + 3 > 0) break;
    }
    if (cameraController) cameraController->isFollow = true;
    isPauseAvaliable = true;
    state = "Battle";
}

void LevelManager::GenerationLevel() {
    isBoss = false;
    live.enemyArr.clear();
    curEn = maxEn = 0;
    deltaID = battle::DeltaIDOfStage(GM->curStage);
    const std::vector<int32_t>& row = battle::LevelRow(GM->curStage, GM->curLevel);
    if (battle::IsBossRow(row)) {
        // Boss rows are told by their length, so this must return before the group-size columns
        // are read. totalKill keeps its initial 0, which makes KillEnemy skip the progress bar.
        InitBoss();
        return;
    }
    groupCount = 0;
    minGroup = row[battle::minGroupIndex];
    maxGroup = row[battle::maxGroupIndex];
    std::vector<int> pending;
    for (int k = 0; k < battle::regularKindCount; ++k) {
        maxEn += row[k];
        // Adds the kind's number once per enemy: counts 3, 2, 0, 0, 0, 0 give 0, 0, 0, 1, 1 and a
        // maxEn of 5.
        pending.insert(pending.end(), row[k], k);
    }
    curKill = 0;
    totalKill = maxEn;
    levelArr.clear();
    while (!pending.empty()) {
        // Drawing a random entry and removing it shuffles the kinds while keeping the row's exact
        // counts.
        int index = Random::Range(0, static_cast<int>(pending.size()));
        levelArr.push_back(pending[index]);
        pending.erase(pending.begin() + index);
    }
    countOfWaves = 1;
    posX = 15;
    curWave = 0;
    InitWave();
}

void LevelManager::InitWave() {
    // With countOfWaves at 1, the first call raises curWave to 1 and a further call starts
    // nothing.
    if (curWave >= countOfWaves) return;
    curWave += 1;
    curEn = 0;
    StartRoutine("CreateWave", CreateWave());
}

// One enemy now and one every 0.2 s: groups start 6-8 units on, their members 0.2-4 apart.
Routine LevelManager::CreateWave() {
    while (curEn < maxEn) {
        float gap;
        if (groupCount == 0) {
            // The upper bound of an integer Range is exclusive, hence the + 1. With a draw of 2
            // the first enemy stands at 21 to 23, the second 0.2 to 4 further on, and the third
            // opens a new group. A draw must be at least 1, or the count would pass 0 and never
            // open another group.
            groupCount = static_cast<float>(Random::Range(minGroup, maxGroup + 1));
            gap = Random::Range(6.0f, 8.0f);
        } else {
            gap = Random::Range(0.2f, 4.0f);
        }
        posX += gap;
        curLine = battle::lineArr2[Random::Range(0, 32)];
        if (!levelArr.empty()) {
            int kind = levelArr.front();
            // deltaID selects the location's block of seven templates and kind the entry within
            // it. An entry beyond the list spawns nothing, yet its kind is used up and counted, so
            // the loop still ends.
            size_t entry = static_cast<size_t>(deltaID + kind);
            if (entry < enemyTemplates.size()) {
                platform::GameObject* made = GetEngine().Instantiate(
                    enemyTemplates[entry], Vec3{posX, battle::LaneHeight(curLine), 20});
                if (auto* enemy = made ? made->GetComponent<BattleEnemy>() : nullptr)
                    enemy->Init(curLine, curEn);
            }
            levelArr.erase(levelArr.begin());
        }
        groupCount -= 1;
        curEn += 1;
        co_await WaitSeconds{0.2f};
    }
}

void LevelManager::InitBoss() {
    isBoss = true;
    if (uiManager) uiManager->Init_To_Boss();
    // curLocation must already be set by Start, as it indexes the placement table directly.
    const battle::BossPlacement& boss = battle::bossPlacement[curLocation];
    if (static_cast<size_t>(boss.templateEntry) >= enemyTemplates.size()) return;
    platform::GameObject* made =
        GetEngine().Instantiate(enemyTemplates[boss.templateEntry], boss.spawnPosition);
    if (auto* enemy = made ? made->GetComponent<BattleEnemy>() : nullptr)
        enemy->Init(boss.lane, boss.sortingOrder);
}

void LevelManager::Update() {
    if (!GM) return;
    // Reset before the enemies update, so that no position from an earlier frame lingers.
    live.enPos = 100000;
    // Counted before the updates, so when the last enemy leaves during this loop the win is
    // noticed on the next frame. The last played level, 99, is never won here.
    int n = static_cast<int>(live.enemyArr.size());
    // From the end: an enemy may free itself, and so leave the list, while it is updated.
    for (int i = n - 1; i >= 0; --i)
        if (i < static_cast<int>(live.enemyArr.size()))
            if (BattleEnemy* enemy = live.enemyArr[i].Get()) enemy->UpdateData();
    bool heroDown = player && player->IsDown();
    if (n == 0 && state == "Battle" && !heroDown && !isMovie &&
        level_id < battle::playedLevelCount - 1)
        WinLevel();
}

void LevelManager::WinLevel() {
    if (cameraController) cameraController->isFollow = false;
    platform::Time::SetTimeScale(1);
    isSpeedAvailable = false;
    state = "Next";
    GM->curLevel += 1;
    level_id = battle::LevelId(GM->curStage, GM->curLevel);
    // Only ever raised, so replaying an early level does not lower the furthest one reached.
    if (GM->maxLevel < level_id) GM->maxLevel = level_id;
    // Winning with curLevel at 4 makes it 5, which equals levelsPerStage and completes the stage;
    // smaller values lead to the next level after 2 seconds.
    if (GM->curLevel != battle::levelsPerStage) {
        DelayNextLevel(2);
        return;
    }
    // Must run before curStage grows, since it shows curStage + 1: finishing stage 0 shows 1, and
    // SendStatistic then reports 1 as well.
    ShowLevelComplete();
    GM->curStage += 1;
    SendStatistic();
    DelayExitToHome(5.5f);
}

// Not while the transition's fade (or a message) is up: it stands still with the game's time and
// would cover the pause screen's buttons for good.
void LevelManager::Pause() {
    if (!isPauseAvaliable) return;
    if (GameCanvas* fade = GameCanvas::instance; fade && fade->canvas && fade->canvas->ActiveSelf())
        return;
    if (!uiManager) return;
    uiManager->ResetSpeed();
    uiManager->OpenPause();
}

void LevelManager::DelayExitToHome(float t) {
    Invoke(
        "ExitToHome", [this] { ExitToHome(); }, t);
}

void LevelManager::ExitToHome() {
    // The transition's fade runs on the game's time, so a stopped clock would hold it up.
    platform::Time::SetTimeScale(1);
    if (SceneFlow* flow = SceneFlow::instance) flow->TransitionToScene("Home", 0.2f, true);
    isPauseAvaliable = false;
}

void LevelManager::DelayNextLevel(float t) {
    Invoke(
        "NextLevel", [this] { NextLevel(); }, t);
}

void LevelManager::NextLevel() {
    live.GameplayStop();
    SceneFlow* flow = SceneFlow::instance;
    if (!flow) return;
    // WinLevel has already advanced level_id, so 3 and 9 name the level about to be played, not
    // the one just won.
    if (level_id == 3 && GM->isCat == 0)
        flow->TransitionToScene("Cutscene_0", 0.2f, true);
    else if (level_id == 9 && GM->isPistol == 0)
        flow->TransitionToScene("Cutscene_1", 0.2f, true);
    else
        flow->TransitionToScene("Battle", 0.2f, false);
}

void LevelManager::ShowLevelComplete() {
    if (SoundManager* sm = SoundManager::instance) sm->PlayMusic(28, false);
    if (uiManager) uiManager->ShowStageClear(GM->curStage + 1);
}

void LevelManager::SendStatistic() {
    if (MyDataBase::instance) MyDataBase::instance->CompleteStage(GM->curStage);
}

namespace {
bool AllEmpty(const std::vector<int>& cells) {
    // Looks at the first 20 cells at most; an empty list counts as all empty, and a cell marked -1
    // counts as filled.
    for (size_t i = 0; i < cells.size() && i < 20; ++i)
        if (cells[i] != 0) return false;
    return true;
}
}  // namespace

void LevelManager::KillEnemy(Vec3 position, float ground, const std::string& lay) {
    curKill += 1;
    if (uiManager && totalKill > 0)
        uiManager->UpdateProgress(static_cast<float>(curKill) / static_cast<float>(totalKill));
    // Stage 0 has no random drops. Its first three levels each give a box of one kind, body,
    // weapon, then head; the -1 that CreateBox leaves makes AllEmpty false, so it is not repeated.
    if (GM->curStage == 0) {
        if (level_id == 0 && AllEmpty(GM->bodyArr)) CreateBox(position, ground, lay, 2);
        if (level_id == 1 && AllEmpty(GM->weaponArr)) CreateBox(position, ground, lay, 1);
        if (level_id == 2 && AllEmpty(GM->headArr)) CreateBox(position, ground, lay, 0);
        return;
    }
    if (GM->curStage >= 2 && GM->isCase == 0) {
        GM->numCase = SaturatingAdd(GM->numCase, 1);
        // The 30th counted kill drops the case instead of a box, and setting isCase ends the
        // counting for good.
        if (GM->numCase >= 30) {
            GM->isCase = 1;
            if (platform::GameObject* safe = GetEngine().Instantiate(caseTemplate, position))
                if (auto* fall = safe->GetComponent<GravityObject>()) fall->Init(ground, lay, true);
            return;
        }
    }
    // The draw is 0 to 99, so 78 to 99 gives a box on 22 kills in 100.
    if (Random::Range(0, 100) >= 78) CreateBox(position, ground, lay, -1);
}

void LevelManager::CreateBox(Vec3 position, float ground, const std::string& lay, int type) {
    if (platform::GameObject* box = GetEngine().Instantiate(boxTemplate, position))
        if (auto* fall = box->GetComponent<GravityObject>()) fall->Init(ground, lay, true);
    if (type == -1) type = GM->DrawItemKind();
    std::vector<int>* cells = type == 0   ? &GM->headArr
                              : type == 1 ? &GM->weaponArr
                              : type == 2 ? &GM->bodyArr
                                          : nullptr;
    // A type outside 0 to 2 records nothing. Otherwise the first zero cell becomes -1; with no
    // zero cell the box still falls but the list stays unchanged.
    if (!cells) return;
    for (int& cell : *cells)
        if (cell == 0) {
            cell = -1;
            return;
        }
}

// The throw-and-bounce stays the template's; only the start and the rest are lifted to the
// number's row.
void LevelManager::ThrowNumber(const platform::Template& recipe, Vec3 position, float ground,
                               const std::string& lay, int num, bool isRight) {
    platform::GameObject* made = GetEngine().Instantiate(recipe, position);
    if (!made) return;
    auto* fall = made->GetComponent<GravityObject>();
    // Calm motion throws a number slower, so it lives as much longer; larger text takes taller
    // rows.
    if (fall) fall->pace = Accessibility::Options().calmMotion ? AccessOptions::kCalmPace : 1;
    // A timer of 1 at a pace of 0.5 lasts 2, and the row is held that long; without a
    // GravityObject the life is 0.
    const float life = fall ? fall->timer / fall->pace : 0;
    float lift = NumberRows::Lift(TakeNumberRow(made, life)) * GetEngine().textScale;
    made->transform.SetPosition(position + Vec3{0, lift, 0});
    // The ground rises by the same lift as the start, so the height of the fall is unchanged.
    if (fall) fall->Init(ground + lift, lay, isRight);
    if (auto* pop = made->GetComponentInChildren<NumPop>(true)) pop->Init(num);
}

// The number that still holds the row it takes leaves early, so none is drawn over another.
int LevelManager::TakeNumberRow(platform::GameObject* number, float life) {
    int row = numberRows_.Take(platform::Time::time(), life);
    // A number that has already gone reads null here, so only one still in place is destroyed.
    if (platform::GameObject* old = numbersOnRows_[row].Get()) GetEngine().Destroy(old);
    numbersOnRows_[row] = number;
    return row;
}

void LevelManager::NumDamag(Vec3 position, float ground, const std::string& lay, int num,
                            bool isRight) {
    ThrowNumber(numDamagTemplate, position, ground, lay, num, isRight);
}

void LevelManager::NumCrit(Vec3 position, float ground, const std::string& lay, int num,
                           bool isRight) {
    ThrowNumber(numCritTemplate, position, ground, lay, num, isRight);
}

void LevelManager::GrenadeEffect(Vec3 position) {
    if (!grenadeFx) return;
    grenadeFx->MoveTo(position);
    grenadeFx->Play();
}

// Gives, for example, "state=Battle level_id=4 kills=3/12", with " boss" added on a boss level.
std::string LevelManager::Describe() const {
    return "state=" + state + " level_id=" + std::to_string(level_id) +
           " kills=" + std::to_string(curKill) + "/" + std::to_string(totalKill) +
           (isBoss ? " boss" : "");
}
