/*
 * Fills and pops up the dialog for one item, given its kind, its level and whether it is a new
 * best. Open shows the object first, then fills each part whose reference is set, so a missing
 * label or image is skipped. ScreenCraft puts the game in the "Dialog" state before it calls Open,
 * and Close here returns it to "Normal".
 */
#include "crafting/ItemDialod.h"

#include "core/GameManager.h"
#include "core/Language.h"
#include "crafting/ItemPicture.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Tween.h"

namespace {

// The bonus is the stat the hero reads at the kind ID, one above the best level.
struct Bonus {
    const char* type;
    Caption label;
    int stat;
};
const Bonus kBonuses[] = {{"head", {"Здоровье +", "HP +"}, 10},
                          {"body", {"Броня +", "Armor +"}, 11},
                          {"weapon", {"Урон +", "Damage +"}, 12}};
const Caption kNewItem{"Новый предмет", "New Item"};

}  // namespace

void ItemDialod::Open(int id, const std::string& type, bool isNew) {
    gameObject->SetActive(true);
    if (platform::GameObject* panel = trans.Get()) {
        // A pop still running from an earlier Open would go on scaling the panel against the new
        // one.
        platform::Tweens::Kill(panel);
        panel->transform.localScale = {kPopFrom, kPopFrom, 1};
        platform::Tweens::Scale(panel, {1, 1, 1}, kPopTime).SetEase(platform::Ease::OutBack);
    }
    const std::string heading = isNew ? InGameLanguage(kNewItem) : "";
    if (platform::Text* label = nameTxt.Get()) label->text = heading;
    for (const Bonus& bonus : kBonuses) {
        if (type != bonus.type) continue;
        // The dereference relies on ItemPicture knowing the same three kinds as kBonuses; a kind
        // added here alone would have no picture to load.
        if (platform::Image* picture = icon.Get())
            picture->sprite = platform::Resources::LoadSprite(*ItemPicture(type, id));
        if (platform::Text* text = descriptionTxt.Get())
            text->text = InGameLanguage(bonus.label) +
                         std::to_string(GameManager::GetValue(bonus.stat, id + 1));
    }
    // The band is the heading's ribbon: with no heading it would be an empty stripe.
    if (platform::Image* band = line.Get()) {
        band->color = colorArr[ColorIndex(id)];
        band->gameObject->SetActive(!heading.empty());
    }
    if (platform::Text* level = levelTxt.Get()) level->text = LevelText(id, GameLanguage());
}

void ItemDialod::Close() {
    if (GameManager::instance) GameManager::instance->localstate = "Normal";
    gameObject->SetActive(false);
}

std::string ItemDialod::LevelText(int id, const std::string& language) {
    // Every language other than "RU" gets the English words.
    return (language == "RU" ? "Ур. " : "Lv ") + std::to_string(id);
}

int ItemDialod::ColorIndex(int id) {
    if (id <= 5) return 0;
    if (id <= 10) return 1;
    if (id <= 15) return 2;
    return 3;
}
