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

private:
    GameManager* GM = nullptr;
};
