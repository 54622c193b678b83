/*
 * Gathers the attack buttons among its children and fires them from the digit keys. Child order
 * decides which key belongs to which button, and until Init has run the keys find no buttons.
 */
#include "hud/AttackBar.h"

#include <array>

#include "hud/BtnAttack.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"

void AttackBar::Init() {
    // Emptied first so that a second Init does not list the buttons twice.
    btnArr.clear();
    for (platform::Transform* child : transform().Children())
        if (auto* button = child->gameObject->GetComponent<BtnAttack>()) btnArr.push_back(button);
    for (BtnAttack* button : btnArr) button->Init();
}

// The top-row digits fire the buttons in child order; nothing while paused.
void AttackBar::Update() {
    if (platform::Time::timeScale() <= 0) return;
    static constexpr std::array<const char*, 6> kKeys = {"1", "2", "3", "4", "5", "6"};
    const platform::Input& input = *GetEngine().input;
    // Counts down from "6" to "1", testing before it decrements so the unsigned index never wraps.
    // A digit without a button is ignored.
    for (size_t i = kKeys.size(); i-- > 0;)
        if (input.GetKeyDown(kKeys[i]) && i < btnArr.size()) btnArr[i]->Action();
}
