#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class GameManager;

// Asks before the progress is wiped; Yes resets and starts the story again.
class ScreenReset : public platform::Component {
public:
    platform::Ref<GameManager> GM;
    platform::Ref<platform::Text> attantionTxt;
    platform::Ref<platform::Text> textTxt;
    platform::Ref<platform::Text> yesTxt;
    platform::Ref<platform::Text> noTxt;
    // Yes restarts at once through "Stage_1", as the settings' reset-and-restart button asked,
    // instead of fading to the intro.
    bool restartAtOnce = false;

    void OnEnable() override;

    void Init();
    void Touch_Yes();
    void Touch_No();
    void Close();  // hides; CloseReset of SceneHome calls it
    void Translate();
    // The labels in one language; the builder writes English so a label is never empty.
    void WriteLabels(const std::string& language);
};
