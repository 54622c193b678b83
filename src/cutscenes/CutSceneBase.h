#pragma once
#include <functional>
#include <vector>

#include "core/Caption.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

class GameManager;

// What every cutscene controller shares: its shots, the captions, the black screen the shots cut
// through, and the continue button.
class CutSceneBase : public platform::Component {
public:
    static constexpr float kFade = 0.2f;

    GameManager* GM = nullptr;
    platform::Animator* animator = nullptr;
    platform::Text* topTxt = nullptr;
    platform::Text* bottomTxt = nullptr;
    platform::Text* loseTxt = nullptr;
    platform::Image* blackScreen = nullptr;
    platform::GameObject* btnContinue = nullptr;
    std::vector<platform::GameObject*> sceneArr;
    Caption loseCaption;

    void Awake() override;

    void Init();
    virtual void Continue();
    void SelectScene(int num);
    void FadeOn(float delay);
    void FadeOff(float delay);
    // The continue button: the click sound, then Continue.
    void PressContinue();

protected:
    // The cut through black: dark after d + 0.2 s, when `next` runs; clear again from d + 0.3 s.
    void Cut(float d, std::function<void()> next);
    void ShowCaption(platform::Text* label, const Caption& caption);
    static void Hide(platform::Text* label);
    void HideCaptions();
    void ShowContinue(bool shown);
    void PlayMain(const std::string& state);
    void PlayMusicOnce(int slot);
    void FadeBlack(float delay, float alpha);
};
