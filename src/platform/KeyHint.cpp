#include "platform/KeyHint.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace platform {

void KeyHint::Start() {
    if (GetEngine().services->device.IsMobile()) gameObject->SetActive(false);
}

void KeyHint::Update() {
    if (!text) return;
    bool pad = GetEngine().input->lastDevice == InputDevice::Pad && !padLabel.empty();
    text->text = pad ? padLabel : keyLabel;
}

}  // namespace platform
