/*
 * Holds the story's fixed lines as constants that scene builders copy into the caption fields of
 * their controllers. In each pair the Russian text comes first and the English second; swapping
 * them would still compile but mix up the languages.
 */
#pragma once
#include "core/Caption.h"

// The captions of the story cutscenes, Russian and English.
namespace content::texts {

inline const Caption kFewWeeksAgo{"Несколько недель назад...", "Few weeks ago..."};
// Used by both the box and the weapon cutscene, so a change of wording shows in both.
inline const Caption kCongratulations{"ПОЗДРАВЛЯЕМ!", "CONGRATULATIONS!"};

inline const Caption kSelectOneBox{"Выбери одну коробку", "Select one box"};
inline const Caption kFoundMilro{"Ты нашёл Милро", "You found Milro"};
inline const Caption kWrongBox{"В коробке был пришелец! Попробуй ещё раз",
                               "An alien was in the box! Try again"};

inline const Caption kPickUpOneWeapon{"Возьми одно оружие", "Pick up one weapon"};
inline const Caption kFoundPistol{"Ты нашёл пистолет", "You found a Pistol"};
inline const Caption kWrongWeapon{"Этим зомби не остановить! Попробуй ещё раз",
                                  "That won't stop zombies! Try again"};

// The heading shared by the reward scenes; the item names below fill their second caption.
inline const Caption kNewItem{"Ты получил новый предмет", "You got new item"};
inline const Caption kFlammableSpray{"Огнеопасный спрей", "Flammable Spray"};
inline const Caption kAutomaticRifle{"Автоматическая винтовка", "Automatic Rifle"};
inline const Caption kGrenades{"Гранаты", "Grenades"};

inline const Caption kStartTheVehicle{"Заведи машину", "Start the vehicle"};
inline const Caption kThanks{"Спасибо за игру!", "Thank you for playing!"};

}  // namespace content::texts
