#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class GameManager;
class Upgrade;

// One row of the upgrade screen: an upgrade's level out of 20, its current and next value, the
// price of the next level and the buy button.
class UpgradeField : public platform::Component {
public:
    static constexpr int kMaxLevel = 20;

    platform::Ref<GameManager> GM;
    int id = 0;
    platform::Ref<platform::Image> line;
    platform::Ref<platform::GameObject> lineBack;  // the line's track, hidden with it
    platform::Ref<platform::Image> img;
    int price = 1;
    platform::Ref<platform::Text> priceTxt;
    platform::Ref<platform::Text> numTxt;
    platform::Ref<platform::Text> nameTxt;
    platform::Ref<platform::GameObject> btn;
    // On the buy button while the row is locked, so that it shows its lock and not only its grey.
    platform::Ref<platform::GameObject> lockMark;
    platform::Ref<platform::Image> icon;
    bool isLock = false;
    // The row's own picture, shown while it is unlocked, and the screen it belongs to.
    std::string iconSprite;
    platform::Ref<Upgrade> screen;

    void Init();
    void Lock();
    void UpdateData();
    void TouchBtn();

    // "id=9 level=8 price=5743 lock=false"
    std::string Describe() const override;

private:
    bool IsUnlocked() const;
    void Unlock();
    int Level() const;
    bool CanBuy(int cost) const;
    void ShowValues(int level);
    void ShowLine(bool shown);
};
