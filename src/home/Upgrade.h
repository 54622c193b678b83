#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class GameManager;
class UpgradeField;

// The upgrade screen: the ten rows that sell levels of the hero's (ids 0-4) and the cat's (5-9)
// attacks and health.
class Upgrade : public platform::Component {
public:
    platform::Ref<GameManager> GM;
    std::vector<platform::Ref<UpgradeField>> fieldsArr;  // row i carries id i
    std::vector<platform::Ref<platform::Text>> nameArr;  // the rows' name labels, in row order
    platform::Ref<platform::GameObject> field;           // the panel that pops up
    platform::Ref<platform::GameObject> indic;  // "something can be bought", on the home button
    // The money, where the home shows it, so that a greyed "+" explains itself.
    platform::Ref<platform::Text> greenTxt;

    void OnEnable() override;

    void Init();  // from SceneHome's Start when curStage > 0
    void Open();  // the "upgrade" state; hiding is SetActive(false) by CloseUpgrade
    void UpdateBtns();
    void ShowMoney();
    void Translate();
    // The names in one language; the builder writes English so a label is never empty.
    void WriteLabels(const std::string& language);
};
