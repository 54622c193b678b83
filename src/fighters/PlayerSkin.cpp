/*
 * Turns the equipment ids of the game record into sprites: PartPath builds each resource path and
 * SetSprite loads it into its renderer. Dress is static so that the battle hero can use it too.
 */
#include "fighters/PlayerSkin.h"

#include "core/GameManager.h"
#include "platform/Resources.h"

using platform::SpriteRenderer;

void PlayerSkin::Start() {
    if (!GM) GM = GameManager::instance;
    if (!GM) return;
    Dress(*GM, body, head, shoulderR, shoulderL, weapon);
}

// Pads ids up to 99 to four digits: 7 gives 0007 and 12 gives 0012.
std::string PlayerSkin::PartPath(const std::string& prefix, int id) {
    return prefix + (id <= 9 ? "000" : "00") + std::to_string(id);
}

void PlayerSkin::Dress(const GameManager& gm, SpriteRenderer* body, SpriteRenderer* head,
                       SpriteRenderer* shoulderR, SpriteRenderer* shoulderL,
                       SpriteRenderer* weapon) {
    // One body id dresses the torso and both shoulders.
    SetSprite(body, PartPath("Player/Body/Body_", gm.bodyID));
    SetSprite(shoulderL, PartPath("Player/ShoulderL/ShoulderL_", gm.bodyID));
    SetSprite(shoulderR, PartPath("Player/ShoulderR/ShoulderR_", gm.bodyID));
    SetSprite(head, PartPath("Player/Head/Head_", gm.headID));
    SetSprite(weapon, PartPath("Player/Weapon/Weapon_", gm.weaponID));
}

void PlayerSkin::SetSprite(SpriteRenderer* part, const std::string& path) {
    if (part) part->sprite = platform::Resources::LoadSprite(path);
}
