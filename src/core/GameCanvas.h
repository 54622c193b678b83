#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

// The persistent full-screen canvas: the dark backdrop of scene transitions and a modal message
// box. Visible only during a fade or while a message is shown.
class GameCanvas : public platform::Component {
public:
    static GameCanvas* instance;

    platform::Image* back = nullptr;
    platform::GameObject* message = nullptr;
    platform::Text* txt_message = nullptr;
    platform::GameObject* canvas = nullptr;  // the object shown and hidden

    void Awake() override;
    void OnDestroy() override;

    void Back_Emergence(float time);
    void NewMessage(const std::string& txt);
    void CloseMessage();
    void End();

private:
    void SetBackAlpha(float alpha);
};
