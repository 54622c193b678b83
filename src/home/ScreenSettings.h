#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Slider.h"
#include "platform/Text.h"

class GameManager;
class ScreenReset;

// The settings screen: music and effect volumes, the language, the way to the progress reset and
// the service buttons. All but Open and Close are bound to its controls.
class ScreenSettings : public platform::Component {
public:
    static constexpr float kStep = 0.1f;

    platform::Ref<GameManager> GM;
    platform::Ref<platform::Text> NameTxt;
    platform::Ref<platform::Text> musTxt;
    platform::Ref<platform::Text> soundTxt;
    platform::Ref<platform::Text> ResetTxt;
    platform::Ref<ScreenReset> screenReset;
    platform::Ref<platform::Slider> musSlider;
    platform::Ref<platform::Slider> soundSlider;
    // The language buttons' faces; the current language's one is lit.
    platform::Ref<platform::Image> ruImg;
    platform::Ref<platform::Image> enImg;
    // The labels of the service buttons: save now, reset and restart, reload.
    std::array<platform::Ref<platform::Text>, 3> serviceTxt;

    void OnEnable() override;

    void Open();   // the "settings" state
    void Close();  // CloseSettings; saves and hides

    void Plus_Mus();
    void Min_Mus();
    void Plus_Sound();
    void Min_Sound();
    void ValueMUSChange();
    void ValueSOUNDChange();
    void Ru();
    void En();
    void Open_Reset_Data();
    void ManualSave();
    void ResetSave();
    void AddMoney();
    void Unlock();
    void Translate();
    // The labels in one language; the builder writes English so a label is never empty.
    void WriteLabels(const std::string& language);
    // True once, in the home scene built again for a language switch made here: the screen
    // opens again there instead of leaving the player in the room.
    static bool ReopensAfterLanguageSwitch();

private:
    bool TakeGame();
    void StepMusic(int direction);
    void StepSound(int direction);
    void ApplyMusic(float volume);
    void ApplySound(float volume);
    void SwitchLanguage(const char* language);
    void AskReset(bool restartAtOnce);
    // The game whose home is being built again for a language chosen here.
    inline static platform::Ref<GameManager> reopenFor_;
};

// A panel shown in the settings' place (the accessibility options, the controls): the settings
// hide while it shows and come back when it closes.
void OpenInSettingsPlace(platform::Component& panel, ScreenSettings* settings);
void CloseBackToSettings(platform::Component& panel, ScreenSettings* settings);
