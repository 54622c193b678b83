#pragma once

// The menus' sound effects, played by slot on the game's sound manager when there is one.
namespace MenuSound {

constexpr int kInfoClose = 3;
constexpr int kClick = 24;
constexpr int kBuy = 39;
constexpr int kRefuse = 40;

void Play(int slot);

}  // namespace MenuSound
