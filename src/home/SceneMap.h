#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Text.h"

class GameManager;

// The interlude before a battle: names the stage, moves the marker to it, and goes on by itself.
class SceneMap : public platform::Component {
public:
    GameManager* GM = nullptr;
    platform::Ref<platform::GameObject> icon;
    platform::Ref<platform::GameObject> back;  // its children, in order, are the stage positions
    std::vector<platform::Ref<platform::GameObject>> posArr;
    platform::Ref<platform::Text> stageTxt;

    void Awake() override;
    void Start() override;
    void LoadScene();

private:
    bool entered_ = false;
};
