/*
 * Turns each option button's press into one changed option: copy the current options, alter one
 * field, and hand the copy to Change, which clicks, applies it and rewrites the labels. Labels are
 * also rewritten on enable, so they match the options and language after the screen was hidden.
 * Opening and closing are left to helpers shared with the key bindings screen.
 */
#include "home/ScreenAccess.h"

#include "core/Language.h"
#include "home/MenuSound.h"
#include "home/ScreenSettings.h"
#include "platform/GameObject.h"

namespace {

const char* OnOff(bool on, const std::string& language) {
    // Any language other than RU gets English, even an empty one.
    if (language == "RU") return on ? "Вкл" : "Выкл";
    return on ? "On" : "Off";
}

}  // namespace

void ScreenAccess::OnEnable() {
    ShowValues();
}

void ScreenAccess::Open() {
    OpenInSettingsPlace(*this, screenSettings.Get());
}

void ScreenAccess::Close() {
    CloseBackToSettings(*this, screenSettings.Get());
}

void ScreenAccess::TextSize() {
    AccessOptions options = Accessibility::Options();
    options.textSize = options.NextTextSize();
    Change(options);
}

void ScreenAccess::CaptionBand() {
    AccessOptions options = Accessibility::Options();
    options.captionBand = !options.captionBand;
    Change(options);
}

void ScreenAccess::CalmMotion() {
    AccessOptions options = Accessibility::Options();
    options.calmMotion = !options.calmMotion;
    Change(options);
}

void ScreenAccess::Assist() {
    AccessOptions options = Accessibility::Options();
    options.assist = !options.assist;
    Change(options);
}

void ScreenAccess::Change(const AccessOptions& options) {
    MenuSound::Play(MenuSound::kClick);
    Accessibility::Change(options);
    ShowValues();
}

void ScreenAccess::ShowValues() {
    const AccessOptions& options = Accessibility::Options();
    const std::string& language = GameLanguage();
    // The loop index serves as both label slot and Option, so valueTxt must be filled in enum
    // order.
    for (int i = 0; i < kOptionCount; ++i)
        if (platform::Text* label = valueTxt[i].Get())
            label->text = ValueText(options, static_cast<Option>(i), language);
}

std::string ScreenAccess::ValueText(const AccessOptions& options, Option option,
                                    const std::string& language) {
    switch (option) {
        case kTextSize:
            return std::to_string(options.textSize) + " %";
        case kCaptionBand:
            return OnOff(options.captionBand, language);
        case kCalmMotion:
            return OnOff(options.calmMotion, language);
        case kAssist:
        // Listed instead of a default so that a compiler can warn when a new option is missing
        // here; the return below covers assist.
        case kOptionCount:
            break;
    }
    return OnOff(options.assist, language);
}
