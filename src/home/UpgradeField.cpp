/*
 * Shows one upgrade and sells its next level. Init finds the game and decides whether the row is
 * locked; UpdateData then turns the stored level and the money into the bar, price, values and
 * button picture. TouchBtn pays, raises the level and asks the owning screen to refresh every row.
 * The level and the money live in GameManager, so the row holds only what it displays.
 */
#include "home/UpgradeField.h"

#include "core/GameManager.h"
#include "core/Language.h"
#include "home/MenuSound.h"
#include "home/SceneHome.h"
#include "home/Upgrade.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace {

constexpr int kCritId = 2;
constexpr const char* kCannotBuy = "UI/BtnPlus_1";
constexpr const char* kCanBuy = "UI/BtnPlus_2";
constexpr const char* kLockIcon = "UI/BtnLock";

void Show(const platform::Ref<platform::Text>& label, bool shown) {
    if (label) label->gameObject->SetActive(shown);
}

void SetSprite(const platform::Ref<platform::Image>& image, const std::string& path) {
    if (image) image->sprite = platform::Resources::LoadSprite(path);
}

}  // namespace

void UpgradeField::Init() {
    GM = GameManager::instance;
    // The id indexes GameManager's upgrade array, so a row outside its range is left untouched.
    if (id < 0 || id >= GameManager::kUpgradeCount || !GM) return;
    if (IsUnlocked()) {
        // Unlock goes first because UpdateData reads isLock, both for the price label and for
        // whether the row can be bought.
        Unlock();
        UpdateData();
    } else {
        Lock();
    }
}

// Rows 0-3 are the hero's own; the rest open with the story's flags.
bool UpgradeField::IsUnlocked() const {
    switch (id) {
        case 4:
            return GM->isPistol == 1;
        case 5:
        case 6:
            return GM->isCat == 1;
        case 7:
            return GM->isFlame == 1;
        case 8:
            return GM->isMachinegun == 1;
        case 9:
            return GM->isGrenade == 1;
        default:
            return true;
    }
}

void UpgradeField::Lock() {
    isLock = true;
    SetSprite(img, kCannotBuy);
    SetSprite(icon, kLockIcon);
    if (lockMark) lockMark->SetActive(true);
    Show(priceTxt, false);
    Show(numTxt, false);
    ShowLine(false);
    if (nameTxt) nameTxt->text = InGameLanguage({"н/д", "n/a"});
}

// Undoes what Lock hid, so that a row unlocked since the last Init looks like the others.
void UpgradeField::Unlock() {
    isLock = false;
    if (!iconSprite.empty()) SetSprite(icon, iconSprite);
    if (lockMark) lockMark->SetActive(false);
    Show(numTxt, true);
    ShowLine(true);
}

void UpgradeField::ShowLine(bool shown) {
    if (line) line->gameObject->SetActive(shown);
    if (lineBack) lineBack->SetActive(shown);
}

int UpgradeField::Level() const {
    return GM->upgrade[id];
}

bool UpgradeField::CanBuy(int cost) const {
    // Money equal to the cost is enough: 100 buys a level priced 100 and leaves 0.
    return !isLock && Level() < kMaxLevel && GM->green >= cost;
}

void UpgradeField::UpdateData() {
    if (!GM || id < 0 || id >= GameManager::kUpgradeCount) return;
    const int level = Level();
    const bool atMax = level >= kMaxLevel;
    // The cast keeps the division from being done in integers: level 8 of 20 fills 0.4 of the bar,
    // where integers would give 0.
    if (line) line->fillAmount = static_cast<float>(level) / kMaxLevel;
    if (btn) btn->SetActive(!atMax);
    // At the top level there is no next price, so the field keeps its last value and the label is
    // hidden below.
    if (!atMax) price = GameManager::GetPrice(id, level);
    if (priceTxt) priceTxt->text = std::to_string(price);
    // A row at its top has nothing left to price.
    Show(priceTxt, !atMax && !isLock);
    const bool buyable = CanBuy(price);
    SetSprite(img, buyable ? kCanBuy : kCannotBuy);
    // A row only ever lights the indicator. Switching it off is left to the screen, or a row too
    // dear to buy would hide the news of a cheaper one.
    if (buyable && screen && screen->indic) screen->indic->SetActive(true);
    ShowValues(level);
}

void UpgradeField::ShowValues(int level) {
    if (!numTxt) return;
    // Returns before the next value is asked for, so GetValue is never called with a level above
    // 20. At level 19 the row still shows the values of 19 and 20.
    if (level >= kMaxLevel) {
        numTxt->text = "MAX";
        return;
    }
    const std::string unit = id == kCritId ? "%" : "";
    numTxt->text = std::to_string(GameManager::GetValue(id, level)) + unit + " -> " +
                   std::to_string(GameManager::GetValue(id, level + 1)) + unit;
}

// The price is worked out again at the press, so money never goes below zero whatever the label
// showed.
void UpgradeField::TouchBtn() {
    if (!GM) GM = GameManager::instance;
    if (!GM || id < 0 || id >= GameManager::kUpgradeCount) return;
    const int level = Level();
    // At the top level the old price only fills the argument, as CanBuy refuses on the level
    // anyway.
    const int cost = level < kMaxLevel ? GameManager::GetPrice(id, level) : price;
    if (!CanBuy(cost)) {
        MenuSound::Play(MenuSound::kRefuse);
        return;
    }
    MenuSound::Play(MenuSound::kBuy);
    GM->green -= cost;
    GM->upgrade[id] = level + 1;
    // All rows are refreshed, not just this one, because the money spent may put the others out of
    // reach.
    if (screen) screen->UpdateBtns();
    if (platform::GameObject* home = platform::GameObject::FindWithTag("SceneManager"))
        if (auto* sceneHome = home->GetComponent<SceneHome>()) sceneHome->UpdateData();
}

std::string UpgradeField::Describe() const {
    // Falls back to level 0 when there is no game or the id is out of range, so a row can be
    // described before Init.
    const int level = GM && id >= 0 && id < GameManager::kUpgradeCount ? GM->upgrade[id] : 0;
    return "id=" + std::to_string(id) + " level=" + std::to_string(level) +
           " price=" + std::to_string(price) + " lock=" + (isLock ? "true" : "false");
}
