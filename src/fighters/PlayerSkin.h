#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/SpriteRenderer.h"

class GameManager;

// The equipment look of a hero figure outside the battle, set once when its scene starts.
class PlayerSkin : public platform::Component {
public:
    platform::SpriteRenderer* body = nullptr;
    platform::SpriteRenderer* head = nullptr;
    platform::SpriteRenderer* shoulderR = nullptr;
    platform::SpriteRenderer* shoulderL = nullptr;
    platform::SpriteRenderer* weapon = nullptr;

    void Start() override;
    // The resource path of an equipment part: prefix, then "000" or "00", then the id.
    static std::string PartPath(const std::string& prefix, int id);
    // Loads the five worn parts for the record's body, head and weapon ids; absent parts are
    // skipped, and a path with no sprite leaves its part empty.
    static void Dress(const GameManager& gm, platform::SpriteRenderer* body,
                      platform::SpriteRenderer* head, platform::SpriteRenderer* shoulderR,
                      platform::SpriteRenderer* shoulderL, platform::SpriteRenderer* weapon);
    static void SetSprite(platform::SpriteRenderer* part, const std::string& path);

private:
    GameManager* GM = nullptr;
};
