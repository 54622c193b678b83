#pragma once
#include <array>
#include <string>

#include "core/AccessOptions.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class ScreenSettings;

// The accessibility options, opened from the settings screen in its place: text size, the
// captions' solid band, calm motion and assist mode. A press changes its option at once, and the
// option is kept in the settings file for the next start. Each button says its state in words.
class ScreenAccess : public platform::Component {
public:
    enum Option { kTextSize, kCaptionBand, kCalmMotion, kAssist, kOptionCount };

    platform::Ref<ScreenSettings> screenSettings;                      // shown again on close
    std::array<platform::Ref<platform::Text>, kOptionCount> valueTxt;  // the buttons' labels

    void OnEnable() override;

    void Open();   // the settings screen's button
    void Close();  // back to the settings screen

    // The option buttons.
    void TextSize();
    void CaptionBand();
    void CalmMotion();
    void Assist();

    // Every button's state in the game's language.
    void ShowValues();
    static std::string ValueText(const AccessOptions& options, Option option,
                                 const std::string& language);

private:
    void Change(const AccessOptions& options);
};
