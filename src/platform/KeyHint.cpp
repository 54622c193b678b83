#include "platform/KeyHint.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace platform {

namespace {
constexpr float kGlyphWidth = 0.62f;  // of the font size, for the capitals of a key's name
}  // namespace

void KeyHint::Start() {
    if (GetEngine().services->device.IsMobile()) gameObject->SetActive(false);
    if (text) fontSize_ = text->fontSize;
}

void KeyHint::Update() {
    if (!text) return;
    const Input& input = *GetEngine().input;
    bool pad = input.lastDevice == InputDevice::Pad && !padLabel.empty();
    std::string label = pad              ? padLabel
                        : action.empty() ? keyLabel
                                         : KeyBindings::Label(input.bindings.KeyOf(action));
    if (label == text->text) return;
    text->text = label;
    // A long key name ("LEFT SHIFT") is set smaller, so that it stays on its badge.
    float fits =
        text->size.x / (kGlyphWidth * static_cast<float>(std::max<size_t>(1, label.size())));
    text->fontSize = std::min(fontSize_, fits);
}

}  // namespace platform
