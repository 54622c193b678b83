/*
 * Drives the list of upgrade rows and what they share: the money label, the name labels and the
 * indicator that something can be bought. Init ties each row to this screen and sets its lock
 * state; after a purchase the row calls UpdateBtns, which refreshes them all. The indicator is
 * switched off before such a pass and any row that can be bought switches it on again.
 */
#include "home/Upgrade.h"

#include <array>

#include "core/GameManager.h"
#include "home/MenuText.h"
#include "home/UpgradeField.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace {

constexpr std::array<MenuText, GameManager::kUpgradeCount> kNames = {{
    {"Жизнь", "Hp"},
    {"Атака", "Attack"},
    {"Крит", "Crit"},
    {"Удар ногой", "Leg Punch"},
    {"Супер удар", "Slash"},
    {"Атака", "Attack"},
    {"Крит", "Crit"},
    {"Когти", "Claws"},
    {"Спиннер", "Spinner"},
    {"Огненые шары", "Fireballs"},
}};

constexpr platform::Vec3 kPopFrom{0.6f, 0.6f, 1};
constexpr platform::Vec3 kPopTo{1.2f, 1.2f, 1};
constexpr float kPopSeconds = 0.2f;

}  // namespace

// The names follow the language every time the screen is shown.
void Upgrade::OnEnable() {
    Translate();
}

void Upgrade::Init() {
    GM = GameManager::instance;
    if (indic) indic->SetActive(false);
    for (const auto& row : fieldsArr) {
        if (!row) continue;
        // Set before the row's Init, which reaches the indicator through this reference.
        row->screen = this;
        row->Init();
    }
    // Comes after the rows' Init, since WriteLabels chooses between a name and "n/a" by their
    // isLock.
    Translate();
}

void Upgrade::Open() {
    gameObject->SetActive(true);
    ShowMoney();
    if (platform::GameObject* panel = field.Get()) {
        // The starting scale is set at each opening, so the pop from 0.6 to 1.2 plays every time.
        panel->transform.localScale = kPopFrom;
        platform::Tweens::Scale(panel, kPopTo, kPopSeconds).SetEase(platform::Ease::OutBack);
    }
}

void Upgrade::ShowMoney() {
    GameManager* gm = GameManager::instance;
    if (platform::Text* label = greenTxt.Get(); label && gm)
        label->text = std::to_string(gm->green);
}

void Upgrade::UpdateBtns() {
    ShowMoney();
    if (indic) indic->SetActive(false);
    for (const auto& row : fieldsArr)
        if (row) row->UpdateData();
}

void Upgrade::Translate() {
    if (GameManager* gm = GameManager::instance) WriteLabels(gm->language);
}

// A locked row keeps its "n/a", in the language.
void Upgrade::WriteLabels(const std::string& language) {
    static constexpr MenuText kLocked{"н/д", "n/a"};
    for (size_t i = 0; i < nameArr.size() && i < kNames.size(); ++i) {
        const bool locked = i < fieldsArr.size() && fieldsArr[i] && fieldsArr[i]->isLock;
        WriteText(nameArr[i].Get(), locked ? kLocked : kNames[i], language);
    }
}
